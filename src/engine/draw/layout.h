// The scene flattened into what is shown, in drawing order. Drawing, hit testing and the driver all read this.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/node.h"

namespace zv {

class Widget;

struct Placed {
  // Its upright bounds on screen, as far as they are not clipped away.
  Rect VisibleBounds() const;

  bool operator==(const Placed&) const = default;

  Widget* widget = nullptr;  // valid until the next frame ends
  uint64_t revision = 0;
  Affine world;
  Rect clip;
  float alpha = 1;
  float brightness = 1;

  int panelDepth = 0;
  int panelOrder = 0;
  int depth = 0;
};

// Fills `placed` from back to front: by panel depth, then widget depth, then tree order.
void LayOut(const Node& root, std::vector<Placed>& placed);

}  // namespace zv
