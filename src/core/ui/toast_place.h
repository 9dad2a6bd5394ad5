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

// What decides the spot, as the screen stands.
struct ToastScene {
  GameState state{};
  int gameId = 0;               // of the table, in __GAME_PLAY__
  std::optional<int> dimmedAt;  // the panel depth of the frontmost board or dialog that darkens the whole screen
  bool miniGameOpen = false;    // a mini-game is open over the screen
  ToastPage page = ToastPage::kScreen;
};

// The centre of a toast of that size.
Vec2 ToastPlace(const ToastScene& scene, Vec2 size);
// The most room that the toast's text may take there, where the spot is narrower than the template's; else zero.
Vec2 ToastRoom(const ToastScene& scene);
ToastScene CurrentToastScene();

}  // namespace zv
