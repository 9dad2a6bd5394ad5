/*
 * Flies a pooled bullet in a straight line, one move per physics step, until it meets a fish or
 * leaves the screen. The type and the fish lock are set first; Shot then refills the bounces, sets
 * the heading and shows the bullet. OnPhysicsStep and OnContact are its two ways to end, and both
 * go through ReturnToPool, which marks it free for another shot. A net opens for any accepted
 * contact, but the server hears of it only for ids above kOthersBullet.
 */
#include "games/fishing/bullet.h"

#include "core/config/config.h"
#include "core/effects/fish_object_pool.h"
#include "engine/scene/stage.h"
#include "games/fishing/fishing_controller.h"
#include "games/fishing/luoi_fish.h"

namespace zv {
namespace {

constexpr float kRadius = 10;
constexpr Vec2 kGoneMargin{50, 50};

}  // namespace

void Bullet::OnCreate() {
  Owner().Add<TriggerProbe>(kRadius, [this](const TriggerCollider& other) { OnContact(other); });
}

void Bullet::SetBulletType(BulletType bType) {
  bulletType = bType;
  SetBouncing();
}

void Bullet::SetBouncing() {
  const std::vector<int>& bounces = Config.__BOUNCING_GUN_FISH__;
  // A type beyond the end of the configured list gets no bounces.
  bouncing = bulletType < std::ssize(bounces) ? bounces[bulletType] : 0;
}

void Bullet::SetFishIdLock(int fish_id) {
  fishIDLock = fish_id;
  // Clearing the lock also restores normal speed, which matters because a pooled bullet keeps its
  // fields between shots.
  xSpeedLock = fish_id == kNoFishLock ? 1 : Config.__BOOST_SPEED__;
}

void Bullet::Shot(Vec2 pos, Vec2 direct, int bulletId, int gId) {
  gun_id = gId;
  bullet_id = bulletId;
  isFree = false;
  // The count is used up in flight, so a reused bullet has to be given its bounces again.
  SetBouncing();
  // By way of the angle, so that even a zero vector gives a heading and the bullet leaves the screen.
  Head(Direction(ConfigRecord::GetFishRotation(direct)));
  Owner().SetWorldPosition(pos).SetActive(true);
}

void Bullet::Head(Vec2 towards) {
  direction = towards;
  Owner().SetRotation(ConfigRecord::GetFishGunRotation(direction));
}

void Bullet::OnPhysicsStep() {
  const Vec2 at = Owner().Position() + direction * Config.__SPEED_BULLET_FISH__ * xSpeedLock * kPhysicsStep;
  Owner().SetPosition(at);
  const Rect screen = Stage::Current().VisibleArea();
  if (bouncing >= 1 && !screen.Contains(at)) {
    // Past a side edge x is reversed, otherwise y: heading (0.6, 0.8) over the right edge becomes
    // (-0.6, 0.8). Comparing |x| with max.x alone relies on a screen centred on the origin.
    Head(direction * (std::abs(at.x) > screen.max.x ? Vec2{-1, 1} : Vec2{1, -1}));
    --bouncing;
  }
  // Tested after the bounce, so a bullet that has just spent its last one is still near the edge,
  // inside the margin, and flies on.
  if (bouncing <= 0 && !screen.Grown(kGoneMargin).Contains(at)) ReturnToPool();
}

void Bullet::OnContact(const TriggerCollider& other) {
  if (other.Tag() != kFishTag) return;
  const Handle<FishNode> fish = other.Owner().Get<FishNode>();
  // A caught fish can no longer move, so bullets pass through it during its death animation.
  if (!fish || !fish->GetCanMove()) return;
  if (fishIDLock != kNoFishLock && fishIDLock != fish->GetFishId()) return;
  if (bullet_id > kOthersBullet) {
    FishingGameController::Instance().SendHitToServer(fish->GetFishId(), fish->GetFishType(), bullet_id, bulletType);
  }
  FishObjectPool::Instance().GetLuoi<LuoiFish>()->Init(Owner().WorldPosition(), gun_id);
  ReturnToPool();
}

void Bullet::ReturnToPool() {
  isFree = true;
  Owner().SetActive(false);
}

}  // namespace zv
