// A mini-game's board: the finger carries it about, and a touch or a drag brings it in front of the other games.
#pragma once

#include <optional>
#include <string_view>

#include "games/minigames/shell/mini_games.h"

namespace zv {

// Sits on a board, beside its drag component and its button. The board's name says which game it is.
class MinigamesPanelController : public Component {
 public:
  void BoardOnClick(const Node& go);
  void OnDragCallback(const Node& targetDrag) { BoardOnClick(targetDrag); }
  void SetDepthPanelMiniGames() const;

 private:
  void OnCreate() override;

  std::optional<MiniGame> gameSelected;
};

// Sends a raised game back among the others, so that the game which opens next is in front.
void MakeWayForNewGame();

// Makes `root` a game's panel and adds its board, which has no looks of its own.
//
// All games open at one depth, the newest in front. So a template gives its inner panels no depth: SetDepthPanel does.
// The menu's button floats above y = 280, so controls stay below that.
Node AddMiniGameBoard(const Node& root, MiniGame game, Vec2 size, Vec2 at = {0, 0});

// A framed sheet that lies over a game, for its rules or its log. It starts closed: active, at alpha 0.
Node AddSheet(const Node& parent, std::string_view name, Vec2 at, Vec2 size, std::string_view title);

// Does nothing if the node is gone.
void SetPanelDepth(const Node& node, int depth);

}  // namespace zv
