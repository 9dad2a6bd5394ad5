// Where the toast sits: each screen gives it a spot that covers no title, name, amount or button of its own.
#pragma once

#include <optional>

#include "engine/geometry.h"
#include "engine/scene/node.h"

namespace zv {

enum class GameState;

// Pages of a screen that want the toast elsewhere than the screen's own spot.
enum class ToastPage { kScreen, kPuzzleLevels };

// Put on the root of such a page: while it shows, the toast takes the page's spot.
class ToastPageMark final : public Component {
 public:
  explicit ToastPageMark(ToastPage page) : m_Page(page) {}
  ToastPage Page() const { return m_Page; }

 private:
  ToastPage m_Page;
};

// Put on a mini-game's board: while that game is in front of the others, the toast lies in its window, over its
// status line or the display where it announces its wins, rather than over the screen under the window.
class ToastSpotMark final : public Component {
 public:
  // `at` is the spot in the board's units, and `room` the most that the toast's text may take there.
  ToastSpotMark(Vec2 at, Vec2 room) : m_At(at), m_Room(room) {}
  Vec2 At() const { return m_At; }
  Vec2 Room() const { return m_Room; }

 private:
  Vec2 m_At;
  Vec2 m_Room;
};

struct ToastSpot {
  Vec2 at;  // in the units of the panel root, which holds the toast
  Vec2 room;
};

// What decides the spot, as the screen stands.
struct ToastScene {
  GameState state{};
  int gameId = 0;               // of the table, in __GAME_PLAY__
  std::optional<int> dimmedAt;  // the panel depth of the frontmost board or dialog that darkens the whole screen
  bool miniGameOpen = false;    // a mini-game is open over the screen
  std::optional<ToastSpot> miniGameSpot;  // in the window of the frontmost mini-game
  ToastPage page = ToastPage::kScreen;
};

// The centre of a toast of that size.
Vec2 ToastPlace(const ToastScene& scene, Vec2 size);
// The most room that the toast's text may take there, where the spot is narrower than the template's; else zero.
Vec2 ToastRoom(const ToastScene& scene);
ToastScene CurrentToastScene();

}  // namespace zv
