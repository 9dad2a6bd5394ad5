/*
 * Checks that a toast keeps clear of the widgets of the screen it appears on. The parameterised
 * test shows a real toast in a running game and compares rectangles on screen. The others cover
 * the choice of place: once with a board that opens and closes under a toast, and once by calling
 * ToastPlace with hand-made scenes, which needs no game.
 */
#include <gmock/gmock.h>

#include <string>

#include "core/scene/scene_main.h"
#include "core/ui/theme.h"
#include "core/ui/toast.h"
#include "core/ui/toast_place.h"
#include "tools/drive/driver.h"
#include "tools/drive/sight.h"

namespace zv {
namespace {

// A message of the usual length, as most refusals are.
constexpr std::string_view kMessage = "Bạn không đủ vàng để mua gói vật phẩm này!";
constexpr Vec2 kSize{508, 51};  // of its box
// One of the longest that the server sends.
constexpr std::string_view kLongMessage =
    "Bạn chưa thể dừng cuộc chơi khi đang trả lời câu hỏi này, vui lòng thử lại sau!";

// One case: the screen to start on, the widget that must stay visible, and the toast to show over
// them.
struct Covered {
  std::string screen;
  std::string widget;        // the topmost visible node of that name
  std::string opening = {};  // a board opened first, by its button
  std::string_view message = kMessage;
};

class ToastOver : public testing::TestWithParam<Covered> {};

TEST_P(ToastOver, TheToastLeavesTheScreensOwnWidgetsUncovered) {
  Driver game = Driver::Scripted(GetParam().screen);
  // The board has to be open before the toast is shown, as its widget is not on the screen until
  // then.
  if (!GetParam().opening.empty()) game.Tap(GetParam().opening);
  game.Wait(1);
  ShowToast(GetParam().message);
  game.Wait(0.3);
  const Sight sight;
  const Rect toast = sight.Bounds(game.Find("DialogToast").Child(0));
  // Both rectangles must have a width before they are compared, since an empty one overlaps
  // nothing and the test would pass without having checked anything.
  ASSERT_GT(toast.Size().x, 0);
  const Rect widget = sight.Bounds(game.Find(GetParam().widget));
  ASSERT_GT(widget.Size().x, 0) << GetParam().widget << " is not on screen";
  const Vec2 overlap = toast.Intersection(widget).Size();
  // Two rectangles are apart as soon as they fail to overlap on one axis, and edges that merely
  // touch are fine.
  EXPECT_TRUE(overlap.x <= 0 || overlap.y <= 0) << GetParam().widget << " lies under the toast";
}

INSTANTIATE_TEST_SUITE_P(Screens, ToastOver,
                         testing::Values(Covered{"login", "login_form"}, Covered{"lobby", "top_list"},
                                         Covered{"lobby", "transfer_ok", "open_transfer"}, Covered{"lobby", "gold"},
                                         Covered{"lobby", "diamonds"}, Covered{"solo", "ladder"},
                                         Covered{"solo", "gold"}, Covered{"solo", "diamonds"},
                                         Covered{"solo", "ladder", "", kLongMessage},
                                         Covered{"solo", "level", "", kLongMessage}),
                         [](const testing::TestParamInfo<Covered>& info) {
                           // GoogleTest requires unique names. The solo ladder occurs with both
                           // messages, so the long one gets a suffix. The opening is not part of
                           // the name, so cases that differ in that alone would clash.
                           return info.param.screen + "_" + info.param.widget +
                                  (info.param.message == kLongMessage ? "_long" : "");
                         });

// One toast is followed throughout, so the waits, 1.3 s in all, must end before it disappears. Its
// place is worked out again both when the board opens and when it closes.
TEST(ToastPlace, ABoardThatClosesUnderAToastGivesItBackToTheScreen) {
  Driver game = Driver::Scripted("lobby");
  ShowToast(kMessage);
  game.Wait(0.3);
  const Vec2 lobby = game.Find("DialogToast").Position();
  game.Tap("open_transfer");
  game.Wait(0.5);
  EXPECT_NE(game.Find("DialogToast").Position(), lobby);
  game.Tap("close");
  game.Wait(0.5);
  EXPECT_EQ(game.Find("DialogToast").Position(), lobby);
}

// A board that dims the screen sends the toast below it, unless a mini-game is open in front of the board: then it
// lies in the game's window.
TEST(ToastPlace, OnlyTheFrontmostOfADimmingBoardAndAMiniGameDecides) {
  // The room is narrower and lower than kSize, yet the place is still the given spot: fitting the
  // text is left to ToastRoom.
  constexpr ToastSpot kInWindow{{120, -150}, {440, 46}};
  const Vec2 lobby = ToastPlace({.state = GameState::__LOBBY__}, kSize);
  const Vec2 underBoard = ToastPlace({.state = GameState::__LOBBY__, .dimmedAt = ui::kBoardDepth}, kSize);
  const ToastScene miniGame{.state = GameState::__LOBBY__, .miniGameOpen = true, .miniGameSpot = kInWindow};
  EXPECT_NE(underBoard, lobby);
  EXPECT_EQ(ToastPlace(miniGame, kSize), kInWindow.at);
  EXPECT_EQ(ToastRoom(miniGame), kInWindow.room);
  ToastScene overBoard = miniGame;
  overBoard.dimmedAt = ui::kBoardDepth;
  EXPECT_EQ(ToastPlace(overBoard, kSize), kInWindow.at);
  // A popup lies in front of the mini-game, so the toast goes where it would go if no mini-game
  // were open.
  ToastScene underPopup = miniGame;
  underPopup.dimmedAt = ui::kPopupDepth;
  EXPECT_EQ(ToastPlace(underPopup, kSize), underBoard);
}

}  // namespace
}  // namespace zv
