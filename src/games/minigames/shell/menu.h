// The floating menu: a button that opens a ring of games, and the way from a game's button into its room.
#pragma once

#include "games/minigames/shell/mini_games.h"

namespace zv {

struct MenuView {
  explicit MenuView(const Node& root) : toggle(root.Child(0)), ring(toggle.Child(0)) {}

  Node toggle;
  Node ring;  // its first children are the buttons of kRingButtons
};

// A place without a game says that one is coming.
inline constexpr std::optional<MiniGame> kRingButtons[] = {
    MiniGame::kTaiXiu,   MiniGame::kMiniPoker, MiniGame::kSlotMachine, MiniGame::kBauCua, {}, {}, {},
    MiniGame::kEasterEgg};
inline constexpr float kClosedRingAngle = 180;

class ButtonMiniGamesController : public CreateInstance<ButtonMiniGamesController> {
 public:
  void Init();
  void Update(float delta);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);

  void BtMiniGamesOnClick();
  // Closes the ring and, unless the game is open already, sets out for its room.
  void BtGameOnClick(MiniGame game);
  static void BtCommingSoonnClick();

 private:
  bool isShowGame = false;
};

void BuildMiniGameMenu(const Node& root);

}  // namespace zv
