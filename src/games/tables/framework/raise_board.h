// The board on which a slider chooses a bet between two bounds.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"

namespace zv {

// Bets and buy-ins travel as ints, so a larger amount is capped.
int WireAmount(int64_t amount);
// The amount at a slider's `value` of 0..1: never outside the bounds, and exactly those at the two ends.
int64_t SliderAmount(float value, int64_t min, int64_t max);

// Child 0 is the slider and 1/0 the amount. It starts closed.
class RaiseBoard {
 public:
  RaiseBoard() = default;
  RaiseBoard(const Node& parent, Vec2 at, std::string_view caption);

  bool IsOpen() const { return m_Board.Active(); }
  // Opening puts the slider in the middle.
  void SetOpen(bool open) const;
  // Shows and returns the amount that the slider stands for, as it would be sent.
  int Choose(int64_t min, int64_t max) const;

 private:
  Node m_Board;
  Handle<Slider> m_Slider;
  Handle<Label> m_Amount;
};

}  // namespace zv
