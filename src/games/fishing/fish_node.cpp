/*
 * Swims a pooled fish along a list of precomputed positions, one per physics step, and plays its
 * capture. PlayPath turns control points into that list, picks the sample for the start time and
 * shows the fish; OnPhysicsStep then calls Move until the samples run out. CatchFishFlyToPlayer
 * takes over by clearing canMove, shakes the fish and starts a sequence that sends it to the
 * player. Both ways end in RemoveFish, which hides the fish and marks it free.
 */
#include "games/fishing/fish_node.h"

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/effects/fish_object_pool.h"
#include "core/util/format_money.h"
#include "core/util/saturating.h"
#include "engine/motion/shake.h"
#include "engine/scene/stage.h"
#include "games/fishing/fishing_controller.h"
#include "games/fishing/path_curve.h"

namespace zv {
namespace {

constexpr Vec2 kScreenReach{740, 460};
// Half-extents from the centre, 100 units beyond kScreenReach on both axes, so a point on this
// border does not count as on screen.
constexpr Vec2 kOutsideReach{840, 560};
constexpr Vec2 kInsideReach{540, 260};

constexpr FishType kLastSmallFish = 5;
constexpr FishType kLastMiddleFish = 10;
constexpr FishType kFirstBigFish = 20;
constexpr FishType kFirstGoldenCatch = 24;
constexpr float kCameraShakeSeconds = 0.8F;

constexpr Shake kSmallThrob{.seconds = 1, .strength = 0.2F, .vibrato = 5, .randomness = 30};
constexpr Shake kSmallThrash{.seconds = 1, .strength = 30, .vibrato = 10, .randomness = 90};
constexpr Shake kBigThrob{.seconds = 1.8F, .strength = 0.3F, .vibrato = 5, .randomness = 30};
constexpr Shake kBigThrash{.seconds = 1.8F, .strength = 45, .vibrato = 10};

struct DeathTimes {
  float coinsWait;
  float afterLabel;
};
// With the 0.2 s label delay the waits add up to 1 s here and 1.8 s for a big fish, the lengths of
// their shakes, so the flight starts as the shaking ends.
constexpr DeathTimes kSmallDeath{0.5F, 0.8F};
constexpr DeathTimes kBigDeath{1.5F, 1.6F};
constexpr float kLabelDelay = 0.2F;
constexpr float kLandedHeight = 50;
constexpr float kShrinkSeconds = 1;
constexpr float kFlightSeconds = 1.2F;

// Fish with neighbouring ids beat their tails out of step.
constexpr int kStrokePhases = 7;

}  // namespace

// Chooses a pair of edges, then one of the two, then a random place along it. For a reach of {840,
// 560} the top or bottom gives y = ±560 with x anywhere from -840 to 840.
Vec2 RandomPointOnBorder(Vec2 reach) {
  const bool aboveOrBelow = RandomInt(0, 1000) % 2 == 1;
  const float side = RandomInt(0, 100) % 2 == 0 ? -1 : 1;
  if (aboveOrBelow) return {RandomFloat(-reach.x, reach.x), side * reach.y};
  return {side * reach.x, RandomFloat(-reach.y, reach.y)};
}

void PlaceOnSample(const Node& node, std::span<const Vec2> samples, int index) {
  // The heading comes from the step that led here, so the first sample, which has none before it,
  // leaves the rotation alone.
  if (index >= 1) node.SetRotation(ConfigRecord::GetFishRotation(samples[index] - samples[index - 1]));
  node.SetPosition(samples[index]);
}

bool FishNode::PlayPath(std::span<const Vec2> points, float speedPerFrame, float sTime, int fishId) {
  // Written as a negation so that NaN is refused along with zero and negative speeds.
  if (!(speedPerFrame > 0)) return false;
  // An empty list means that the fish swims its present path again.
  if (!points.empty()) {
    PathCurve curve(points.front());
    curve.AddPath(points);
    // Samples lie speedPerFrame apart and Move uses one per physics step, so the spacing is what
    // sets the speed.
    std::vector<Vec2> samples = curve.CalculateEvenlySpacedPoints(speedPerFrame, kSwimResolution);
    if (samples.empty()) return false;
    // Replaced only once sampling has succeeded; a refused call leaves the old path and state
    // untouched.
    path = std::move(samples);
  }
  fish_id = fishId;
  // Has to follow the change of path, because the index is checked against the new length.
  CalculateIdByStartTime(sTime);
  canMove = true;
  isFree = false;
  bubble.SetActive(false);
  Owner().SetActive(true);
  if (m_Strokes) {
    // Fish 9 starts 2/7 of the way through its stroke, since 9 % 7 = 2. std::abs keeps a negative
    // id from giving a negative time.
    m_Strokes->Rewind(m_Strokes->Duration() * static_cast<float>(std::abs(fishId % kStrokePhases)) / kStrokePhases);
  }
  Move();
  if (fishType >= kFirstBoss) FishingGameController::Instance().ShowBossWarning();
  return true;
}

void FishNode::CalculateIdByStartTime(float startTime) {
  id = ToInt(startTime / kPhysicsStep);
  // A start time before the path or past its end begins at the first sample.
  if (id < 0 || id >= std::ssize(path)) id = 0;
}

void FishNode::OnPhysicsStep() {
  // The freeze holds swimming fish on their sample and stops their strokes. A caught fish is
  // exempt, so its animation goes on.
  const bool frozen = canMove && Config.__TIME_FORZEN_REMAIN__ > 0;
  if (m_Strokes) m_Strokes->SetEnabled(!frozen);
  if (canMove && !frozen) Move();
}

void FishNode::Move() {
  if (id < std::ssize(path)) {
    PlaceOnSample(Owner(), path, id);
  } else {
    RemoveFish();
  }
  ++id;
}

void FishNode::RemoveFish() {
  canMove = false;
  isFree = true;
  Owner().SetActive(false);
}

bool FishNode::IsInScreen() const {
  const Vec2 reach = glm::abs(Owner().Position());
  return !isFree && reach.x < kScreenReach.x && reach.y < kScreenReach.y;
}

void FishNode::CatchFishFlyToPlayer(const Catch& caught) {
  const Node& fish = Owner();
  fish.StopSequences();
  // Stops Move from pulling the fish back to its path while the sequence flies it away, and makes
  // bullets ignore it.
  canMove = false;
  bubble.SetActive(true);
  const bool isBig = fishType >= kFirstBigFish;
  ShakeScale(fish, isBig ? kBigThrob : kSmallThrob);
  if (isBig) {
    PunchRotation(fish, kBigThrash.strength, kBigThrash.seconds, kBigThrash.vibrato, 1);
  } else {
    ShakeRotation(fish, kSmallThrash);
  }
  fish.Start(ScaleBeRoiBayVePhiaNguoiChoi(caught, isBig));
  PlayCatchSound(caught.isMySeat);
}

void FishNode::PlayCatchSound(bool isMySeat) const {
  // Types from 24 up sound for everyone at the table, but shake the camera only for the catcher.
  // Lower types are heard by the catcher alone: up to 5, 6 to 10, and 11 to 23 each have their own
  // sound.
  if (fishType >= kFirstGoldenCatch) {
    PlaySound("fish_gold_wheel");
    if (isMySeat) Config.__SHAKE_DURATION__ = kCameraShakeSeconds;
  } else if (isMySeat) {
    PlaySound(fishType <= kLastSmallFish ? "fish_die1" : fishType <= kLastMiddleFish ? "fish_die2" : "fish_die4");
  }
}

// The catch is taken by value because the sequence goes on after CatchFishFlyToPlayer has
// returned, when a reference to its argument could be dangling.
Sequence FishNode::ScaleBeRoiBayVePhiaNguoiChoi(Catch caught, bool isBig) {
  const DeathTimes times = isBig ? kBigDeath : kSmallDeath;
  const Node fish = Owner();
  FishObjectPool& pool = FishObjectPool::Instance();
  pool.GetCoinEffect()->Init(fish.WorldPosition(), caught.moneyPlayerPosition, caught.seat, caught.money, fishType,
                             times.coinsWait);
  co_await Seconds(kLabelDelay);
  pool.GetMoneyEffect()->Init(fish.WorldPosition(), "+" + Dotted(caught.money_win));
  co_await Seconds(times.afterLabel);

  if (const Handle<Sprite> sprite = fish.Get<Sprite>()) {
    const float height = sprite->Size().y;
    // The scale tween is not awaited, so the fish shrinks during the flight and is done 0.2 s
    // before landing. A sprite 200 high goes to 50 / 200 = 0.25; one of 50 or less keeps its size.
    if (height > kLandedHeight) TweenScale(fish, kLandedHeight / height, kShrinkSeconds).Eased(Ease::kOutQuad);
    co_await TweenWorldPosition(fish, caught.playerPosition, kFlightSeconds).Eased(Ease::kOutQuad);
  }
  // Reached without a flight when the fish has no Sprite, so the node still goes back to the pool.
  RemoveFish();
}

Vec2 FishNode::GenerateOutSidePoint() { return RandomPointOnBorder(kOutsideReach); }

Vec2 FishNode::GenerateInSidePoint() {
  return {RandomFloat(-kInsideReach.x, kInsideReach.x), RandomFloat(-kInsideReach.y, kInsideReach.y)};
}

void FishNode::TestFish() {
  // Enters from beyond the screen, passes two points well inside it and leaves again.
  const Vec2 points[] = {GenerateOutSidePoint(), GenerateInSidePoint(), GenerateInSidePoint(), GenerateOutSidePoint()};
  PlayPath(points, 1, 0, 0);
}

}  // namespace zv
