#include "core/ui/toast_place.h"

#include <algorithm>
#include <limits>

#include "core/config/config.h"
#include "core/config/game_id.h"
#include "core/scene/scene_main.h"
#include "core/scene/scene_object_manager.h"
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
  // A window that the player has dragged to the edge keeps its toast on screen.
  bool keepOnScreen = false;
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

Spot TablePlace(int gameId) {
  if (gameId == GameID::__POKER__) return kUnderSharedCards;
  if (gameId == GameID::__XOC_DIA__) return kAboveDoors;
  return kOnFelt;
}

int PanelDepthOf(const Node& node) {
  const Handle<Panel> panel = node.GetInParents<Panel>();
  return panel ? panel->Depth().value_or(0) : 0;
}

// What of the screen as it stands has a say in the spot.
struct Survey {
  void Visit(const Node& node) {
    if (!node.Shown()) return;
    if (node.Get<ui::ScrimMark>()) {
      const int depth = PanelDepthOf(node);
      dimmedAt = std::max(dimmedAt.value_or(depth), depth);
    }
    if (const Handle<ToastPageMark> mark = node.Get<ToastPageMark>()) page = mark->Page();
    // Of two windows at one depth, the later one lies in front.
    if (const Handle<ToastSpotMark> mark = node.Get<ToastSpotMark>(); mark && PanelDepthOf(node) >= spotDepth) {
      spotDepth = PanelDepthOf(node);
      spot = ToastSpot{PanelRoot().ToLocal(node.WorldTransform().Apply(mark->At())), mark->Room()};
    }
    for (int i = 0; i < node.ChildCount(); ++i) Visit(node.Child(i));
  }

  std::optional<int> dimmedAt;  // by the frontmost scrim
  ToastPage page = ToastPage::kScreen;
  std::optional<ToastSpot> spot;  // of the frontmost window
  int spotDepth = std::numeric_limits<int>::min();
};

bool AnyMiniGameOpen() {
  return Config.__TURN_ON_TAI_XIU__ || Config.__TURN_ON_MINI_POKER__ || Config.__TURN_ON_SLOTMACHINE__ ||
         Config.__TURN_ON_MINI_BAU_CUA__ || Config.__TURN_ON_MINI_EASTER_EGG__;
}

Spot SpotFor(const ToastScene& scene) {
  // The lobby's boards lie behind the mini-games; dialogs and the wheel lie in front of them.
  const bool dimmedInFront = scene.dimmedAt && (!scene.miniGameOpen || *scene.dimmedAt > ui::kMiniGameDepth);
  if (dimmedInFront) return kBelowDimmingBoard;
  if (scene.miniGameOpen && scene.miniGameSpot)
    return {scene.miniGameSpot->at, Spot::kCentre, scene.miniGameSpot->room, true};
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
  if (!spot.keepOnScreen) return spot.at;
  const Vec2 reach = glm::max(kDesignSize - size, Vec2{0, 0}) / 2.0F;
  return glm::clamp(spot.at, -reach, reach);
}

Vec2 ToastRoom(const ToastScene& scene) { return SpotFor(scene).room; }

ToastScene CurrentToastScene() {
  if (!SceneMain::Exists()) return {.state = GameState::__LOADING__};
  Survey survey;
  survey.Visit(Stage::Current().Root());
  return {.state = SceneMain::Instance().m_GameState,
          .gameId = Config.__GAME_ID__,
          .dimmedAt = survey.dimmedAt,
          .miniGameOpen = AnyMiniGameOpen(),
          .miniGameSpot = survey.spot,
          .page = survey.page};
}

}  // namespace zv
