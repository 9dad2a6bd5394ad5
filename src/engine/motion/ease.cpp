/*
 * Turns linear time into curved progress. ApplyEase settles both ends itself, so the formulas only
 * matter strictly between 0 and 1, and some "out" curves are their "in" curve run backwards from
 * the end.
 */
#include "engine/motion/ease.h"

#include "engine/geometry.h"

namespace zv {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158F;
  // Negative until t is about 0.63, so the motion first backs away from its target: t = 0.5 gives
  // about -0.088.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever smaller hops, each a parabola.
float OutBounce(float t) {
  struct Hop {
    float end, apex, height;
  };
  // Each height is the square of half the hop's width, so neighbouring hops meet at exactly 1. For
  // t = 0.5, x is 1.375, in the second hop: 1 - 0.25 + 0.125² = 0.766.
  constexpr Hop kHops[] = {{1, 0, 1}, {2, 1.5F, 0.25F}, {2.5F, 2.25F, 0.0625F}, {2.75F, 2.625F, 0.015625F}};
  const float x = t * 2.75F;
  for (const Hop& hop : kHops) {
    if (x <= hop.end) return 1 - hop.height + (x - hop.apex) * (x - hop.apex);
  }
  return 1;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInQuad:
      return t * t;
    case Ease::kOutQuad:
      return 1 - left * left;
    case Ease::kInOutQuad:
      return t < 0.5F ? 2 * t * t : 1 - 2 * left * left;
    case Ease::kOutCubic:
      return 1 - left * left * left;
    case Ease::kInOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::kInBack:
      return InBack(t);
    case Ease::kOutBack:
      return 1 - InBack(left);
    case Ease::kOutBounce:
      return OutBounce(t);
    case Ease::kStep:
      return 0;
  }
  return t;
}

}  // namespace zv
