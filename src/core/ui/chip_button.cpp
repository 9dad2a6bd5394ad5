/*
 * Builds a round, tappable chip with its amount and a hidden ring.
 */
#include "core/ui/chip_button.h"

#include "core/ui/pieces.h"

namespace zv::ui {

ChipButton ChipButton::Add(const Node& parent, std::string_view name, Vec2 at, float diameter, int rank,
                           std::string_view amount) {
  // Colours repeat after seven ranks: rank 9 gets "chip/2".
  constexpr int kColors = 7;
  const Vec2 size{diameter, diameter};
  const Node node = Image(parent, name, at, "chip/" + std::to_string(rank % kColors), size).Owner();
  Tappable(node, size);
  const TextStyle style = kHeading.Sized(20).Colored(kWhite).Outlined(2, kInk).Fit(diameter - 10);
  // Braced initialisers run left to right, which makes the amount child 0 and the ring child 1.
  return {node, Text(node, "amount", {0, 0}, amount, style),
          Image(node, "mark", {0, 0}, "bowl/chosen_chip", size * 1.14F).Owner().SetActive(false)};
}

}  // namespace zv::ui
