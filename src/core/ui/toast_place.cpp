#include "core/ui/toast_place.h"

#include <algorithm>

#include "core/config/config.h"
#include "core/config/game_id.h"
#include "core/scene/scene_main.h"
#include "core/ui/pieces.h"
#include "engine/scene/stage.h"

namespace zv {
namespace {

// Where the toast's centre goes, or its left edge, when it must grow away from something.
struct Spot {
  enum Anchor { kCentre, kFromLeftEdge, kFromTopEdge };

  Vec2 at;
  Anchor anchor = kCentre;
  Vec2 room{0, 0};  // for the text, where the spot is narrower than the template's
};

// Above the sign-in screen's emblem, clear of its forms.
constexpr Spot kAboveEmblem{{-250, 300}};
// Over the pictures of the lobby's big tiles, clear of the top bar and of their names. It grows rightwards from just
// beside the ranking, so that a short one also misses the mini-game menu's ring when that is open.
constexpr Spot kOverTilePictures{{-270, 110}, Spot::kFromLeftEdge};
// In the darkened margin under any board or dialog that dims the screen; no board reaches it.
constexpr Spot kBelowDimmingBoard{{0, -310}};
// On the felt, between the top seat and the cards in the middle.
constexpr Spot kOnFelt{{0, 145}};
// Poker keeps its pot where the other tables have that gap, so the toast sits under the shared cards.
constexpr Spot kUnderSharedCards{{0, -95}};
// Xóc Đĩa fills the felt with its doors; above them, between the two top seats, lies only the bowl's rim.
constexpr Spot kAboveDoors{{0, 178}};
// In open water, above the cannons and the skills, and below the shop when it is open.
constexpr Spot kAboveSkills{{0, -215}};
// Between the solo quiz's level bar and its ladder, above the clock and the foyer's board, where a long message wraps
// rather than reach either.
constexpr Spot kBesideLadder{{145, 266}, Spot::kCentre, {330, 92}};
// Over the arena's audience, whose seats are pictures until the match fills them.
constexpr Spot kOverAudience{{0, 192}};
// On a puzzle level, hanging from under the server-notice ticker, between the two boards' titles and over the top of
// their frames.
constexpr Spot kUnderPuzzleTicker{{0, 234}, Spot::kFromTopEdge, {560, 0}};
// On the list of levels, beside its title, above the cards.
constexpr Spot kBesidePuzzleTitle{{380, 198}, Spot::kCentre, {420, 96}};
// Above a mini-game's cabinet, which fills the middle of the screen.
constexpr Spot kAboveCabinet{{0, 318}};

Spot TablePlace(int gameId) {
  if (gameId == GameID::__POKER__) return kUnderSharedCards;
  if (gameId == GameID::__XOC_DIA__) return kAboveDoors;
  return kOnFelt;
}

// The depth of the frontmost panel whose scrim darkens the screen, and the page that shows, if it has a spot of its
// own.
void Survey(const Node& node, std::optional<int>& frontmost, ToastPage& page) {
  if (!node.Shown()) return;
  if (node.Get<ui::ScrimMark>()) {
    const Handle<Panel> panel = node.GetInParents<Panel>();
    const int depth = panel ? panel->Depth().value_or(0) : 0;
    frontmost = std::max(frontmost.value_or(depth), depth);
  }
  if (const Handle<ToastPageMark> mark = node.Get<ToastPageMark>()) page = mark->Page();
  for (int i = 0; i < node.ChildCount(); ++i) Survey(node.Child(i), frontmost, page);
}

bool AnyMiniGameOpen() {
  return Config.__TURN_ON_TAI_XIU__ || Config.__TURN_ON_MINI_POKER__ || Config.__TURN_ON_SLOTMACHINE__ ||
         Config.__TURN_ON_MINI_BAU_CUA__ || Config.__TURN_ON_MINI_EASTER_EGG__;
}

Spot SpotFor(const ToastScene& scene) {
  // The lobby's boards lie behind the mini-games; dialogs and the wheel lie in front of them.
  const bool dimmedInFront = scene.dimmedAt && (!scene.miniGameOpen || *scene.dimmedAt > ui::kMiniGameDepth);
  if (dimmedInFront) return kBelowDimmingBoard;
  if (scene.miniGameOpen) return kAboveCabinet;
  switch (scene.state) {
    case GameState::__LOADING__:
    case GameState::__LOGIN__:
      return kAboveEmblem;
    case GameState::__LOBBY__:
      return kOverTilePictures;
    case GameState::__GAME_PLAY__:
      return TablePlace(scene.gameId);
    case GameState::__FISHING_GAME_PLAY__:
      return kAboveSkills;
    case GameState::__MIVO_SOLO_GAME_PLAY__:
      return kBesideLadder;
    case GameState::__MIVO_ARENA_GAME_PLAY__:
      return kOverAudience;
    case GameState::__BAT_CHU_GAME_PLAY__:
      return scene.page == ToastPage::kPuzzleLevels ? kBesidePuzzleTitle : kUnderPuzzleTicker;
  }
  return kOverTilePictures;
}

}  // namespace

Vec2 ToastPlace(const ToastScene& scene, Vec2 size) {
  const Spot spot = SpotFor(scene);
  switch (spot.anchor) {
    case Spot::kFromLeftEdge:
      return spot.at + Vec2{size.x / 2, 0};
    case Spot::kFromTopEdge:
      return spot.at - Vec2{0, size.y / 2};
    case Spot::kCentre:
      break;
  }
  return spot.at;
}

Vec2 ToastRoom(const ToastScene& scene) { return SpotFor(scene).room; }

ToastScene CurrentToastScene() {
  if (!SceneMain::Exists()) return {.state = GameState::__LOADING__};
  std::optional<int> dimmedAt;
  ToastPage page = ToastPage::kScreen;
  Survey(Stage::Current().Root(), dimmedAt, page);
  return {.state = SceneMain::Instance().m_GameState,
          .gameId = Config.__GAME_ID__,
          .dimmedAt = dimmedAt,
          .miniGameOpen = AnyMiniGameOpen(),
          .page = page};
}

}  // namespace zv
