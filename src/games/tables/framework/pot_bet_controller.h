// A pot on the felt: a chip flies in, a stack grows, and the amount shows.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/motion/tween.h"

namespace zv {

// Its node carries the amount's label. Child 0 is the icon, child 1 the stack, and child 2 holds the flying chip.
class PotBetController : public Component {
 public:
  // The chip starts where `from` is on screen. The pot must be active by the time it lands.
  void SetMoneyPot(int64_t money, const Node& from);
  // A chip sequence that is running goes on.
  void HidePot() const;
  void ClearAmount() const;

 private:
  void OnCreate() override { HidePot(); }
  void OnChipLanded(int64_t money);
  void HideStackFrom(int first) const;
  Sequence EffectChip(int64_t money) const;

  RunningSequence currCoroutine;
};

// Adds an empty pot, about 110 × 36 units at rest. `chip` is the number of one of the pictures "chip/…".
Handle<PotBetController> AddPot(const Node& parent, std::string_view name, int chip = 2);
// Adds a hidden one for each seat, named "pot_0", "pot_1" and so on.
std::vector<Handle<PotBetController>> AddSeatPots(const Node& parent, int seatCount, int chip);

}  // namespace zv
