#include "games/minigames/shell/board.h"

#include "core/scene/scene_object_manager.h"
#include "core/ui/pieces.h"
#include "engine/widgets/draggable.h"

namespace zv {
namespace {

constexpr int kRaisedDepth = ui::kMiniGameDepth + 15;
// Under the raised game, and over every other and its inner panels.
constexpr int kOpeningDepth = kRaisedDepth - 1;
constexpr int kDepthsPerGame = 5;
// The egg slot is not among them. It stays at its opening depth, and a touch on it sends these behind it.
constexpr MiniGame kOrderedGames[] = {MiniGame::kSlotMachine, MiniGame::kTaiXiu, MiniGame::kMiniPoker,
                                      MiniGame::kBauCua};

void Arrange(std::optional<MiniGame> raised) {
  if (raised) MiniGameHooks::Of(*raised).SetDepthPanel(kRaisedDepth);
  int depth = kRaisedDepth;
  for (const MiniGame game : kOrderedGames) {
    depth -= kDepthsPerGame;
    if (game != raised && OpenFlag(game)) MiniGameHooks::Of(game).SetDepthPanel(depth);
  }
}

bool IsRaised(MiniGame game) {
  const Handle<Panel> panel = PanelRoot().At(FactsOf(game).panel).Get<Panel>();
  return panel && panel->Depth() == kRaisedDepth;
}

}  // namespace

void MinigamesPanelController::OnCreate() {
  Owner().Get<Draggable>()->onDrag = [this](const Node& target) { OnDragCallback(target); };
  Owner().Get<Button>()->SetOnClick([this](const Node& clicked) { BoardOnClick(clicked); });
}

void MinigamesPanelController::BoardOnClick(const Node& go) {
  gameSelected.reset();
  for (const MiniGame game : kOrderedGames) {
    if (FactsOf(game).board == go.Name()) gameSelected = game;
  }
  SetDepthPanelMiniGames();
}

void MinigamesPanelController::SetDepthPanelMiniGames() const { Arrange(gameSelected); }

void MakeWayForNewGame() {
  if (std::ranges::any_of(kOrderedGames, IsRaised)) Arrange(std::nullopt);
}

Node AddMiniGameBoard(const Node& root, MiniGame game, Vec2 size, Vec2 at) {
  root.Add<Panel>(kOpeningDepth);
  Node board = root.AddChild(FactsOf(game).board, at);
  // Its centre stays on screen, so there is always something to take hold of.
  board.Add<Draggable>(size)->SetLimits(Rect::Around({0, 0}, kDesignSize));
  board.Add<Button>(size)->SetQuiet(true);
  board.Add<MinigamesPanelController>();
  return board;
}

Node AddSheet(const Node& parent, std::string_view name, Vec2 at, Vec2 size, std::string_view title) {
  return ui::Board(parent, name, at, size, title).SetAlpha(0);
}

void SetPanelDepth(const Node& node, int depth) {
  if (const Handle<Panel> panel = node.Get<Panel>()) panel->SetDepth(depth);
}

}  // namespace zv
