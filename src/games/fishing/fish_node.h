// A fish: it swims its path one sample a physics step, and when it is caught it dies and flies to the catcher.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/effects/pooled.h"
#include "engine/widgets/frame_animation.h"

namespace zv {

// 0..31, from the smallest fish to the bosses.
using FishType = int;
inline constexpr FishType kFirstBoss = 29;
inline constexpr std::string_view kFishTag = "Fish";

// Who caught a fish, and for how much. Positions are world positions.
struct Catch {
  Vec2 playerPosition{0, 0};
  Vec2 moneyPlayerPosition{0, 0};
  int seat = 0;
  int64_t money = 0;  // the seat's new balance
  int money_win = 0;
  bool isMySeat = false;
};

// A random point on the border of the rectangle that reaches that far from the origin.
Vec2 RandomPointOnBorder(Vec2 reach);
// Puts a node on a sample, facing the way from the sample before.
void PlaceOnSample(const Node& node, std::span<const Vec2> samples, int index);

class FishNode : public Pooled {
 public:
  FishNode(Node lockPoint, Node deathBubble) : bubble(std::move(deathBubble)), locktarget(std::move(lockPoint)) {}

  void SetFishScale(float value) const { Owner().SetScale(value); }
  // Without points it keeps the samples it had. False, with the fish still free, if no fish could swim that path.
  bool PlayPath(std::span<const Vec2> points, float speedPerFrame, float sTime, int fishId);
  void CalculateIdByStartTime(float startTime);
  void Move();
  void CatchFishFlyToPlayer(const Catch& caught);
  void RemoveFish();

  // A dying fish still counts.
  bool IsInScreen() const;
  int GetFishId() const { return fish_id; }
  bool GetCanMove() const { return canMove; }
  FishType GetFishType() const { return fishType; }
  void SetFishType(FishType type) { fishType = type; }
  Vec2 GetPosLockTarget() const { return locktarget.WorldPosition(); }

  // Swims across the screen on a random path.
  void TestFish();
  static Vec2 GenerateOutSidePoint();
  static Vec2 GenerateInSidePoint();

 private:
  void SetPooledType(int type) override { SetFishType(type); }
  void OnCreate() override { m_Strokes = Owner().Get<FrameAnimation>(); }
  void OnPhysicsStep() override;

  void PlayCatchSound(bool isMySeat) const;
  Sequence ScaleBeRoiBayVePhiaNguoiChoi(Catch caught, bool isBig);

  std::vector<Vec2> path;
  int id = 0;  // of the next sample
  bool canMove = false;
  FishType fishType = 0;
  int fish_id = 0;
  Node bubble;
  Node locktarget;
  Handle<FrameAnimation> m_Strokes;
};

}  // namespace zv
