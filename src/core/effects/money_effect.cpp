/*
 * Builds the label for a money amount and runs its short show. Init claims the object by clearing
 * isFree, places it at scale zero and starts PopUp, which ends in SetInActive. The flag and the
 * node's active state change together there, so a free object is also a hidden one.
 */
#include "core/effects/money_effect.h"

#include "core/ui/pieces.h"
#include "engine/motion/tween.h"

namespace zv {
namespace {

constexpr float kGrowSeconds = 0.2F;
constexpr float kStaySeconds = 0.6F;
constexpr TextStyle kWinning = ui::kBanner.Sized(42);

void Build(const Node& root, const TextStyle& style) {
  root.Add<Panel>(ui::kEffectDepth + 1);
  root.Add<Label>("", style);
  root.Add<MoneyEffect>();
}

}  // namespace

void MoneyEffect::Init(Vec2 position, std::string_view text) {
  isFree = false;
  Owner().Get<Label>()->SetText(text);
  Owner().SetActive(true).SetWorldPosition(position).SetScale(0.0F).Start(PopUp());
}

Sequence MoneyEffect::PopUp() {
  co_await NextFrame();
  // One show lasts a frame plus about 0.8 seconds: 0.2 growing and 0.6 at full size.
  co_await TweenScale(Owner(), 1.0F, kGrowSeconds).Eased(Ease::kOutQuad);
  co_await Seconds(kStaySeconds);
  SetInActive();
}

void MoneyEffect::SetInActive() {
  isFree = true;
  Owner().SetActive(false);
}

void BuildMoneyEffect(const Node& root) { Build(root, kWinning); }

void BuildMoneyEffectLose(const Node& root) { Build(root, kWinning.Gradient(Color::Hex(0xFFD9D0), ui::kRed)); }

}  // namespace zv
