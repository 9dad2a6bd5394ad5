// The floating menu: a button that opens a ring of games, and the way from a game's button into its room.
#pragma once

#include <optional>
#include <string_view>

#include "games/minigames/shell/mini_games.h"
#include "wire/param_object.h"

namespace zv {

struct MenuView {
  explicit MenuView(const Node& root) : toggle(root.Child(0)), ring(toggle.Child(0)) {}

  Node toggle;
  Node ring;  // its first children are the buttons of kRingButtons
};

inline constexpr float kClosedRingAngle = 180;

class ButtonMiniGamesController : public CreateInstance<ButtonMiniGamesController> {
 public:
  void Init();
  void Update(float delta);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);

  void BtMiniGamesOnClick();
  void BtTaiXiuOnClick() { Open(MiniGame::kTaiXiu); }
  void BtMiniPokerOnClick() { Open(MiniGame::kMiniPoker); }
  void BtSlotmachineOnClick() { Open(MiniGame::kSlotMachine); }
  void BtBauCuaOnClick() { Open(MiniGame::kBauCua); }
  void BtEggOnClick() { Open(MiniGame::kEasterEgg); }
  void BtCommingSoonnClick();

 private:
  // Closes the ring and, unless the game is open already, sets out for its room.
  void Open(MiniGame game);

  bool isShowGame = false;
};

struct RingButton {
  void (ButtonMiniGamesController::*onClick)() = &ButtonMiniGamesController::BtCommingSoonnClick;
  std::optional<MiniGame> game;  // a place without a game says that one is coming
};

inline constexpr RingButton kRingButtons[] = {
    {&ButtonMiniGamesController::BtTaiXiuOnClick, MiniGame::kTaiXiu},
    {&ButtonMiniGamesController::BtMiniPokerOnClick, MiniGame::kMiniPoker},
    {&ButtonMiniGamesController::BtSlotmachineOnClick, MiniGame::kSlotMachine},
    {&ButtonMiniGamesController::BtBauCuaOnClick, MiniGame::kBauCua},
    {},
    {},
    {},
    {&ButtonMiniGamesController::BtEggOnClick, MiniGame::kEasterEgg},
};

void BuildMiniGameMenu(const Node& root);

}  // namespace zv
