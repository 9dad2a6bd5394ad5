// Shakes and punches: tweens that swing a value about what it is now and leave it as it was.
#pragma once

#include "engine/motion/tween.h"

namespace zv {

struct Shake {
  float seconds = 1;
  float strength = 1;
  int vibrato = 10;       // swings a second
  float randomness = 90;  // degrees by which a swing may stray from straight back
  bool fadeOut = true;
};

Tween ShakeScale(const Node& node, const Shake& shake);
Tween ShakeRotation(const Node& node, const Shake& shake);

// Swings out by `degrees` and back ever less; `elasticity` 0..1 is how far it swings past the start.
Tween PunchRotation(const Node& node, float degrees, float seconds, int vibrato, float elasticity);

}  // namespace zv
