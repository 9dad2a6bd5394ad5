/*
 * Builds the win popup and plays it through to its own removal. BuildBauCuaWinPopup lays out the
 * nodes and fills the component's handles, which ShowResult then relies on. ShowBauCuaWin creates
 * the panel and passes the dice and the amount on, and the sequence started there owns the timing
 * and destroys the popup at its end.
 */
#include "games/minigames/baucua/win_popup.h"

#include "core/audio/audio_manager.h"
#include "core/scene/scene_main.h"
#include "core/ui/pieces.h"
#include "engine/motion/tween.h"

namespace zv {
namespace {

constexpr int kPopupDepth = ui::kMiniGameDepth + 25;
// Low enough that the title stays below the badges of the doors of the lower row.
constexpr Vec2 kPopupAt{0, -228};
constexpr float kEntranceSeconds = 1.2F;
constexpr float kCountSeconds = 2;
constexpr float kLingerSeconds = 3;

// The wait of 1.2 seconds outlasts the 0.35-second growth of the popup, so the count starts on a
// still scroll. With 2 seconds of counting and 3 of lingering, the popup lives about 6.2 seconds.
Sequence ShowEffectMoneyLabel(Node popup, Handle<Label> moneyLabel, int64_t moneyWin) {
  co_await Seconds(kEntranceSeconds);
  PlaySound("minipoker_win");
  co_await SceneMain::ShowEffectMoneyLabel2(moneyLabel, 0, moneyWin, kCountSeconds, ".");
  co_await Seconds(kLingerSeconds);
  popup.Destroy();
}

}  // namespace

void MoneyWinMiniGameController::ShowResult(int dice1, int dice2, int dice3, int64_t moneyWin) const {
  textureDice[0]->SetPicture(BauCuaSymbol(dice1));
  textureDice[1]->SetPicture(BauCuaSymbol(dice2));
  textureDice[2]->SetPicture(BauCuaSymbol(dice3));
  Owner().Start(ShowEffectMoneyLabel(Owner(), labelMoney, moneyWin));
}

void BuildBauCuaWinPopup(const Node& root) {
  root.SetPosition(kPopupAt).Add<Panel>(kPopupDepth);
  TweenRotation(ui::Image(root, "rays", {0, 0}, "ui/rays", {620, 620}).Owner(), -360, 18).Loop();
  const Node scroll = ui::Image(root, "scroll", {0, 0}, "baucua/win_scroll").Owner();
  ui::Caption(scroll, "THẮNG RỒI!", ui::kBanner.Sized(44), {0, 112});

  const Handle<MoneyWinMiniGameController> popup = root.Add<MoneyWinMiniGameController>();
  for (int i = 0; i < kBauCuaDiceCount; ++i) {
    // The offsets come to -112, 0 and 112. Symbol 0 only holds the place until ShowResult sets the
    // dice.
    popup->textureDice[i] = ui::Image(scroll, "dice", {112 * (i - 1), 24}, BauCuaSymbol(0), {96, 96});
  }
  popup->labelMoney = ui::Text(scroll, "amount", {0, -65}, "", ui::kDisplay.Sized(42).Fit(310));
  TweenScale(root.SetScale(0.3F), 1, 0.35F).Eased(Ease::kOutBack);
}

void ShowBauCuaWin(int dice1, int dice2, int dice3, int64_t moneyWin) {
  const Node popup = CreatePanel(MoneyWinMiniGameController::kTemplate);
  popup.Get<MoneyWinMiniGameController>()->ShowResult(dice1, dice2, dice3, moneyWin);
}

}  // namespace zv
