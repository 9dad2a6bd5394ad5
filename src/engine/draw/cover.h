// What opaque pictures hide of those behind them. With no GPU a frame costs what it paints, so that is left out.
#pragma once

#include <vector>

#include "engine/draw/image.h"

namespace zv {

// A large opaque rectangle about the image's centre, 0..1 with y up; empty if there is none.
Rect SolidPart(const Image& image);

// Rectangles are in pixels.
class Covers {
 public:
  // Hiding fewer pixels than this does not pay for the extra drawing calls.
  static constexpr float kWorthwhile = 20'000;

  // The frame's item number `order` paints over all of `area`.
  void Add(int order, const Rect& area);
  // Pieces of `area` that hold all that later items leave to be seen of it. Good until the next call.
  const std::vector<Rect>& Exposed(int order, const Rect& area);

 private:
  struct Cover {
    int order;
    Rect area;
  };

  void CutAway(const Rect& cover);

  std::vector<Cover> m_Covers;  // largest first
  std::vector<Rect> m_Pieces;
  std::vector<Rect> m_Uncut;
};

inline float AreaOf(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

}  // namespace zv
