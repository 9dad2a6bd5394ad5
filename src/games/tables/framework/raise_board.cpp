/*
 * Turns a slider's position into a bet. Choose reads the slider, maps it between the caller's
 * bounds with SliderAmount, caps it with WireAmount and writes the label, so the text follows the
 * slider only when Choose is called.
 */
#include "games/tables/framework/raise_board.h"

#include "core/ui/pieces.h"
#include "core/util/format_money.h"
#include "core/util/saturating.h"

namespace zv {
namespace {

constexpr Vec2 kBoardSize{330, 128};
constexpr float kSliderLength = 250;
constexpr float kRowY = 27;

}  // namespace

int WireAmount(int64_t amount) { return ToInt(amount); }

int64_t SliderAmount(float value, int64_t min, int64_t max) {
  if (value >= 1) return max;
  if (value <= 0 || max <= min) return min;
  // Halfway between 100 and 300 this is 0.5 × 200 + 100 = 200. A float holds about seven digits,
  // so large amounts are rounded and can pass a bound.
  const float amount = value * static_cast<float>(SaturatingSub(max, min)) + static_cast<float>(min);
  // Compared as floats first, since one beyond the bounds may not fit an integer.
  if (amount >= static_cast<float>(max)) return max;
  if (amount <= static_cast<float>(min)) return min;
  // Drops the fraction: a quarter of the way from 10 to 25 is 13.75 and gives 13.
  return static_cast<int64_t>(amount);
}

RaiseBoard::RaiseBoard(const Node& parent, Vec2 at, std::string_view caption)
    : m_Board(ui::Board(parent, "raise_board", at, kBoardSize).SetActive(false)) {
  ui::Caption(m_Board, caption, ui::kBody.Sized(20).Pivoted(kLeft), {-140, kRowY});
  m_Slider = ui::SliderBar(m_Board, "raise_slider", {0, -kRowY}, kSliderLength);
  const Node purse = ui::Image(m_Board, "purse", {62, kRowY}, "ui/capsule", {164, 42}).Owner();
  ui::Decal(purse, "chip/2", {34, 34}, {-61, 0});
  m_Amount = ui::Text(purse, "raise_amount", {16, 0}, "", ui::kAmount.Sized(26).Fit(108));
}

void RaiseBoard::SetOpen(bool open) const {
  m_Board.SetActive(open);
  if (open) m_Slider->SetValue(0.5F);
}

int RaiseBoard::Choose(int64_t min, int64_t max) const {
  const int amount = WireAmount(SliderAmount(m_Slider->Value(), min, max));
  // Formatted after the cap, so that the label and the returned bet agree.
  m_Amount->SetText(FormatMoney::formatShorter(amount));
  return amount;
}

}  // namespace zv
