/*
 * Lays out the wheel panel and the prize popup and attaches the components that run them.
 * BuildWheel fills the behaviour's wheel and sector labels, and BuildWheelPanel adds the side
 * board with the spin counter and the buttons. Both panels place their pictures around kHub, so
 * the prize appears over the wheel.
 */
#include "account/wheel/wheel_spin_controller.h"
#include "core/ui/pieces.h"
#include "engine/motion/tween.h"

namespace zv {
namespace {

constexpr int kWheelDepth = ui::kPopupDepth - 20;
constexpr Vec2 kHub{-230, 4};
constexpr float kLabelRadius = 204;
constexpr Vec2 kSideAt{320, -10};
constexpr float kPopSeconds = 0.35F;

void BuildWheel(const Node& root, WheelBehaviour& behaviour) {
  ui::Decal(root, "wheel/stand", {}, kHub + Vec2{0, -294});
  behaviour.wheel = ui::Image(root, "wheel", kHub, "wheel/disc").Owner();
  for (int k = 0; k < WheelBehaviour::kSectors; ++k) {
    const float angle = WheelBehaviour::SectorAngle(k);
    // Sector 0 sits straight up, under the pointer, and the others follow anticlockwise: sector 2
    // is at 180 degrees, on the left.
    const auto label = ui::Text(behaviour.wheel, "Sector" + std::to_string(k), Direction(90 + angle) * kLabelRadius,
                                "?", ui::kBanner.Sized(40).Colored(ui::kCream).Fit(128));
    // The label leans by its sector's angle, so it stands upright once the wheel has turned back
    // by the same amount.
    label.Owner().SetRotation(angle);
    // SetInfoWheel writes item k to label k, so the labels must be added in sector order.
    behaviour.listItemLb.push_back(label);
  }
  // The rim and pointer hang from the root, not from the wheel, and so stay still while it turns.
  const Node rim = ui::Image(root, "rim", kHub, "wheel/rim").Owner();
  ui::Decal(rim, "wheel/hub");
  ui::Decal(rim, "wheel/pointer", {}, {0, 280});
}

}  // namespace

void BuildWheelPanel(const Node& root) {
  root.Add<Panel>(kWheelDepth);
  ui::Scrim(root);
  const auto behaviour = root.Add<WheelBehaviour>();
  BuildWheel(root, *behaviour);

  const Node side = ui::Board(root, "side", kSideAt, {400, 440}, "VÒNG QUAY");
  ui::Decal(side, "shop/heap", {}, {0, 104});
  ui::Text(side, "motto", {0, 4}, "MAY MẮN MỖI NGÀY", ui::kDisplay.Sized(30));
  ui::Decal(side, "ui/capsule", {280, 52}, {0, -60});
  behaviour->lbLuotQuay = ui::Text(side, "spins", {0, -60}, "", ui::kAmount.Sized(26).Fit(244));
  ui::GoldButton(side, "spin", {0, -150}, {280, 76}, "QUAY", [behaviour] { behaviour->SpinWheel(); });
  ui::CloseButton(side, WheelBehaviour::CloseSpinWheel);
}

// It takes no touch and leaves the buttons and the winning sector in sight, so the next spin need not wait for it.
void BuildWheelWinMoneyPanel(const Node& root) {
  // One step above the wheel's own depth, so the prize is shown in front of it.
  root.Add<Panel>(kWheelDepth + 1);
  const Node prize = ui::Image(root, "prize", kHub + Vec2{0, -40}, "wheel/prize").Owner().SetScale(0.2F);
  // The pop takes 0.35 seconds and is over before the count begins at 1.2 seconds; until then the
  // amount reads 0.
  TweenScale(prize, 1, kPopSeconds).Eased(Ease::kOutBack);
  ui::Text(prize, "title", {0, 18}, "CHÚC MỪNG!", ui::kHeading.Sized(28).Colored(ui::kWhite));
  root.Add<WheelWinMoney>(ui::Text(prize, "amount", {0, -44}, "0", ui::kBanner.Sized(54).Fit(340)));
}

}  // namespace zv
