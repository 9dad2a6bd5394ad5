// A dish under an upturned bowl, which is shaken and lifted.
#pragma once

#include <string_view>

#include "engine/motion/animator.h"

namespace zv {

// The animator's parameter that puts the bowl back over the dish.
inline constexpr const char* kBowlReset = "reset";

struct BowlSetup {
  const char* shakeClip;
  const char* openClip;
  float diameter;
  Vec2 liftTo;   // where the lid has faded away, from the dish's centre
  int lidDepth;  // above that of whatever lies in the dish
};

// Child 0 is the lid, and child 1 holds what lies under it.
Handle<Animator> AddBowl(const Node& parent, Vec2 at, const BowlSetup& setup);
// Puts the lid back, if that clip has lifted it.
void CoverBowl(Animator& bowl, std::string_view openClip);

}  // namespace zv
