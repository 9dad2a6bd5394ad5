/*
 * Plays the arrival of a bet in a pot. SetMoneyPot blanks the amount and flies one chip from
 * another node to the foot of the stack; its landing starts a coroutine that piles up the chips,
 * drops back to one and only then writes the amount. AddPot builds the node tree that these steps
 * address by child index.
 */
#include "games/tables/framework/pot_bet_controller.h"

#include "core/ui/pieces.h"
#include "core/util/format_money.h"
#include "engine/motion/tween.h"

namespace zv {
namespace {

enum Child { kIcon, kStack, kFlight };

constexpr int kStackChips = 6;
constexpr float kFlightSeconds = 0.2F;
constexpr float kPauseSeconds = 0.1F;
constexpr float kChipSeconds = 0.05F;

}  // namespace

void PotBetController::SetMoneyPot(int64_t money, const Node& from) {
  ClearAmount();
  const Node chip = Owner().Child(kFlight).Child(0);
  chip.SetWorldPosition(from.WorldPosition()).SetActive(true);
  // Dropped with its finish callback, so that a second call during a flight does not also land the
  // first amount.
  RemoveTweens(chip, TweenKind::kPosition);
  // A position inside the stack also holds inside the flight node, because AddPot gives neither an
  // offset.
  TweenPosition(chip, Owner().Child(kStack).Child(0).Position(), kFlightSeconds).OnFinish([this, chip, money] {
    chip.SetActive(false);
    OnChipLanded(money);
  });
}

void PotBetController::OnChipLanded(int64_t money) {
  Owner().Child(kIcon).SetActive(true);
  HideStackFrom(0);
  // An older sequence would go on raising chips and then write its own amount over the new one.
  currCoroutine.Stop();
  currCoroutine = Owner().Start(EffectChip(money));
}

Sequence PotBetController::EffectChip(int64_t money) const {
  co_await Seconds(kPauseSeconds);
  for (int i = 0; i < kStackChips; ++i) {
    Owner().Child(kStack).Child(i).SetActive(true);
    co_await Seconds(kChipSeconds);
  }
  co_await Seconds(kPauseSeconds);
  // Half a second after the landing (0.1 + 6 × 0.05 + 0.1) the pile shrinks to its bottom chip.
  HideStackFrom(1);
  Owner().Get<Label>()->SetText(FormatMoney::formatShorter(money));
}

void PotBetController::HidePot() const {
  ClearAmount();
  Owner().Child(kIcon).SetActive(false);
  HideStackFrom(0);
}

void PotBetController::ClearAmount() const {
  if (const auto label = Owner().Get<Label>()) label->SetText("");
}

void PotBetController::HideStackFrom(int first) const {
  for (int i = first; i < kStackChips; ++i) Owner().Child(kStack).Child(i).SetActive(false);
}

Handle<PotBetController> AddPot(const Node& parent, std::string_view name, int chip) {
  constexpr Vec2 kChipSize{36, 36};
  constexpr Vec2 kStackAt{-38, 0};
  constexpr float kChipThickness = 5;
  const Picture picture = "chip/" + std::to_string(chip);
  const Node pot = parent.AddChild(name);
  // The amount lies over the icon, although that is a child.
  ui::Caption(pot, "", ui::kAmount.Sized(20).Fit(66), {15, 0})->SetDepth(1);
  ui::Image(pot, "icon", {4, 0}, "ui/capsule", {102, 30})->SetDepth(0);
  const Node stack = pot.AddChild("stack");
  for (int i = 0; i < kStackChips; ++i) {
    ui::Image(stack, "chip", kStackAt + Vec2(0, i) * kChipThickness, picture, kChipSize);
  }
  ui::Image(pot.AddChild("flight"), "chip", kStackAt, picture, kChipSize).Owner().SetActive(false);
  // Added last, since OnCreate calls HidePot, which reaches for the icon and the stack's chips.
  return pot.Add<PotBetController>();
}

std::vector<Handle<PotBetController>> AddSeatPots(const Node& parent, int seatCount, int chip) {
  std::vector<Handle<PotBetController>> pots;
  for (int seat = 0; seat < seatCount; ++seat) {
    pots.push_back(AddPot(parent, "pot_" + std::to_string(seat), chip));
    pots.back().Owner().SetActive(false);
  }
  return pots;
}

}  // namespace zv
