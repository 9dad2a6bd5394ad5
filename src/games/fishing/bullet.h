// A bullet: it flies straight, bounces off the screen's edges, and opens a net on the first fish that it may hit.
#pragma once

#include "core/effects/pooled.h"
#include "engine/physics/trigger.h"

namespace zv {

// 0..4: the gun that fires it.
using BulletType = int;
inline constexpr int kNoFishLock = -1;
// The id of every other seat's bullets, which report no hit.
inline constexpr int kOthersBullet = 0;

class Bullet : public Pooled {
 public:
  void SetBulletType(BulletType bType);
  void SetBouncing();
  // Before Shot. A locked bullet is faster, and passes through every other fish.
  void SetFishIdLock(int fish_id);
  // From a world position.
  void Shot(Vec2 pos, Vec2 direct, int bulletId, int gId);

  void SetFree(bool value) { isFree = value; }
  BulletType GetBulletType() const { return bulletType; }

 private:
  void SetPooledType(int type) override { SetBulletType(type); }
  void OnCreate() override;
  void OnPhysicsStep() override;

  void Head(Vec2 towards);
  void OnContact(const TriggerCollider& other);
  void ReturnToPool();

  int bouncing = 0;
  BulletType bulletType = 0;
  Vec2 direction{0, 1};  // of unit length
  int bullet_id = kOthersBullet;
  int fishIDLock = kNoFishLock;
  int gun_id = 0;
  float xSpeedLock = 1;
};

}  // namespace zv
