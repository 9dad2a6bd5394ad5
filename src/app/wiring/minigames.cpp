/*
 * Connects the five mini-games and their menu to the core. WireGame does the same work for each
 * controller type: it adds the panel's template, fills the slots and sets the hooks kept under the
 * game's kGame value.
 */
#include "app/wiring/wiring.h"
#include "core/scene/templates.h"
#include "games/minigames/baucua/bau_cua_controller.h"
#include "games/minigames/baucua/win_popup.h"
#include "games/minigames/eggslot/easter_egg_controller.h"
#include "games/minigames/minipoker/minipoker_controller.h"
#include "games/minigames/shell/menu.h"
#include "games/minigames/slot/slotmachine_controller.h"
#include "games/minigames/taixiu/tai_xiu_controller.h"

namespace zv {
namespace {

template <class Controller>
void WireGame(MiniGameSlots& slots, ScreenTemplate build) {
  // Controller::kGame ties together the panel's name, the ring button and the hooks, so each
  // controller needs its own value.
  constexpr MiniGame kGame = Controller::kGame;
  Templates::Instance().Add(std::string(FactsOf(kGame).panel), std::move(build));
  slots.Open = [] {
    // Opening goes through the menu button's own click handler. The result is used unchecked, so
    // kRingButtons must hold an entry for every game wired here.
    const RingButton* button = std::ranges::find(kRingButtons, Controller::kGame, &RingButton::game);
    (ButtonMiniGamesController::Instance().*button->onClick)();
  };
  slots.Update = [](float delta) { Controller::Instance().Update(delta); };
  // Controllers differ in whether Destroy takes an argument; the form that compiles is chosen for
  // each type.
  if constexpr (requires(Controller game) { game.Destroy(false); }) {
    slots.Destroy = [] { Controller::Instance().Destroy(false); };
  } else {
    slots.Destroy = [] { Controller::Instance().Destroy(); };
  }

  MiniGameHooks::Hooks& hooks = MiniGameHooks::Of(kGame);
  hooks.Init = [](const Room& room) { Controller::Instance().Init(room); };
  // A controller without SetDepthPanel leaves this hook untouched.
  if constexpr (requires { &Controller::SetDepthPanel; }) {
    hooks.SetDepthPanel = [](int depth) { Controller::Instance().SetDepthPanel(depth); };
  }
}

}  // namespace

void WireMiniGames() {
  Slots& slots = Slots::Instance();
  Templates::Instance().Add("MinigamesPanel", BuildMiniGameMenu);
  slots.miniGameMenu.Init = [] { ButtonMiniGamesController::Instance().Init(); };
  slots.miniGameMenu.Update = [](float delta) { ButtonMiniGamesController::Instance().Update(delta); };

  WireGame<SlotmachineController>(slots.slotMachine, BuildSlotMachine);
  WireGame<EasterEggController>(slots.easterEgg, BuildEasterEgg);
  WireGame<MiniPokerController>(slots.miniPoker, BuildMiniPoker);
  WireGame<MiniTaiXiuController>(slots.taiXiu, BuildTaiXiuPanel);
  WireGame<MiniGameBauCuaController>(slots.bauCua, BuildBauCuaPanel);
  Templates::Instance().Add(MoneyWinMiniGameController::kTemplate, BuildBauCuaWinPopup);
  slots.ShowBauCuaWin = ShowBauCuaWin;
}

}  // namespace zv
