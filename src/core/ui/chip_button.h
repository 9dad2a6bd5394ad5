// A betting chip that is tapped to choose or to add a stake.
#pragma once

#include <string_view>

#include "engine/widgets/label.h"

namespace zv::ui {

// Child 0 is the amount, and child 1 the ring, hidden at first, that marks the chosen chip.
struct ChipButton {
  // `rank` counts from the smallest stake, and picks the colour.
  static ChipButton Add(const Node& parent, std::string_view name, Vec2 at, float diameter, int rank,
                        std::string_view amount);

  Node node;
  Handle<Label> amount;
  Node mark;
};

}  // namespace zv::ui
