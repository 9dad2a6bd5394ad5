/*
 * Builds a list of offsets and plays it as one tween: a shake draws them at random, a punch puts
 * them to either side in turn. Swing adds a zero at both ends and blends from each offset to the
 * next, and a callback adds the result to the rest value read when the tween was made.
 */
#include "engine/motion/shake.h"

#include "engine/scene/stage.h"

namespace zv {
namespace {

// Counts legs, not offsets: 1 second at vibrato 10 gives 10 legs, so 9 offsets between the two
// zeros. At least 2, for one leg out and one back.
int SwingCount(float seconds, int vibrato) {
  return std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
}

float Fade(int swing, int count) { return 1 - static_cast<float>(swing) / static_cast<float>(count); }

std::vector<Vec2> RandomSwings(const Shake& shake) {
  const int count = SwingCount(shake.seconds, shake.vibrato);
  std::vector<Vec2> swings;
  float angle = RandomFloat(0, 360);
  for (int i = 0; i < count - 1; ++i) {
    swings.push_back(Direction(angle) * shake.strength * (shake.fadeOut ? Fade(i, count) : 1));
    // Half a turn plus the stray sends the next swing roughly back across the rest value.
    angle += 180 + RandomFloat(-shake.randomness, shake.randomness);
  }
  return swings;
}

// Goes from no offset through each swing and back to none.
Tween Swing(const Node& node, TweenKind kind, float seconds, std::vector<Vec2> swings,
            std::function<void(Vec2)> apply) {
  swings.insert(swings.begin(), Vec2{0, 0});
  swings.emplace_back(0, 0);
  const auto step = [swings = std::move(swings), apply = std::move(apply)](float t) {
    const float along = t * static_cast<float>(swings.size() - 1);
    // At t = 1 `along` is the last index, where no leg starts; the cap stays on the last leg, at
    // its end.
    const size_t leg = std::min(static_cast<size_t>(along), swings.size() - 2);
    apply(glm::mix(swings[leg], swings[leg + 1], ApplyEase(Ease::kInOutSine, along - static_cast<float>(leg))));
  };
  return TweenValue(node, seconds, step, kind);
}

// Only the x part of a swing turns the node, in degrees.
Tween SwingRotation(const Node& node, float seconds, std::vector<Vec2> swings) {
  return Swing(node, TweenKind::kRotation, seconds, std::move(swings),
               [node, rest = node.Rotation()](Vec2 offset) { node.SetRotation(rest + offset.x); });
}

}  // namespace

Tween ShakeScale(const Node& node, const Shake& shake) {
  return Swing(node, TweenKind::kScale, shake.seconds, RandomSwings(shake),
               [node, rest = node.Scale()](Vec2 offset) { node.SetScale(rest + offset); });
}

Tween ShakeRotation(const Node& node, const Shake& shake) {
  return SwingRotation(node, shake.seconds, RandomSwings(shake));
}

Tween PunchRotation(const Node& node, float degrees, float seconds, int vibrato, float elasticity) {
  const int count = SwingCount(seconds, vibrato);
  std::vector<Vec2> swings;
  // 10 degrees over 4 legs at elasticity 0.5 gives 10, -3.75 and 5.
  for (int i = 0; i < count - 1; ++i) swings.emplace_back(degrees * Fade(i, count) * (i % 2 ? -elasticity : 1), 0);
  return SwingRotation(node, seconds, std::move(swings));
}

}  // namespace zv
