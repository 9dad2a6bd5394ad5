// Each shedding game from entry to exit, by taps, against the local server.

#include "core/config/config.h"
#include "core/util/format_money.h"
#include "engine/widgets/touch_area.h"
#include "localserver/server.h"
#include "tests/games/tables/scripted_table.h"

namespace zv {
namespace {

using namespace testing;

// The cards that can be tapped, from the left.
std::vector<Node> Hand(const Driver& game) {
  std::vector<Node> cards = game.Find("GamePlayPanel/0/5").Children();
  // The node also holds the stacks of the seats, so a child counts as a card in hand only while
  // its button is running.
  std::erase_if(cards, [](const Node& card) { return !card.Get<Button>() || !card.Get<Button>()->Running(); });
  std::ranges::sort(cards, {}, [](const Node& card) { return card.Position().x; });
  return cards;
}

// Leads the lowest card; answers with the highest, and skips if the server refuses that.
void TakeTurn(Driver& game) {
  const std::vector<Node> hand = Hand(game);
  const Node card = game.Sees(kSkipButton) ? hand.back() : hand.front();
  // The marker means that nothing in the hand beats the table, so the turn goes straight to
  // skipping.
  if (!game.Sees(kMarker)) {
    game.Tap(fmt::format("GamePlayPanel/0/5/{}", card.SiblingIndex()));
    game.Tap(kPlayButton);
    game.Wait(0.3);
  }
  // If the play was refused, the buttons are back after the wait, so a visible skip button means
  // that the turn is still to be ended.
  if (game.Sees(kSkipButton)) game.Tap(kSkipButton);
}

// Returns how many cards were shed.
size_t PlayMatch(Driver& game) {
  game.Wait(1.6, 10);
  const size_t dealt = Hand(game).size();
  if (game.Sees("decline_sam")) game.Tap("decline_sam");
  const Node board = game.Find("GamePlayPanel/4/0");
  const Node play = game.Find(kPlayButton);
  // The limit turns a match that never ends into a failed check instead of an endless loop: 3000
  // idle steps of 0.1 make 300 seconds.
  for (int step = 0; step < 3000 && !board.Shown(); ++step) play.Shown() ? TakeTurn(game) : game.Frame(0.1);
  EXPECT_TRUE(board.Shown());
  return dealt - Hand(game).size();
}

class LocalTable : public TestWithParam<const char*> {};

TEST_P(LocalTable, IsPlayedFromEntryToExit) {
  Driver game = Driver::Local(GetParam());
  // Read from the server's own account at each call, so the screen and Config can be compared with
  // it.
  const auto balance = [&] { return game.LocalServer().Accounts().FindByName(Config.__USER_NAME__)->money; };
  const int64_t start = balance();
  game.Wait(0.3);
  game.Tap("GamePlayPanel/2/0/2");
  game.Wait(0.5);
  game.Tap("GamePlayPanel/2/0/0");
  game.Wait(0.5);
  game.Tap("Mời");
  game.Tap("GamePlayPanel/4/4/close");
  game.WaitFor("seat_0");

  game.Tap("open_chat");
  game.Fill("chat_input", "chào");
  game.Tap("chat_send");
  game.WaitFor(Config.__NICK_NAME__ + ": chào");
  game.Tap("close_chat");

  game.Tap("start");
  size_t shed = PlayMatch(game);
  EXPECT_NE(balance(), start);
  EXPECT_EQ(game.Text("seat_2/1"), Dotted(balance()));

  game.WaitFor("start");
  game.Tap("start");
  // Back during a match merely books the departure. The seat is given up after the result, and the
  // next tap on back leaves the room.
  game.Tap("back");
  game.WaitFor("Bạn đã đăng ký rời bàn sau khi hết ván!");
  shed += PlayMatch(game);
  // Taken over both matches, because one may end before the player has shed a card.
  EXPECT_GT(shed, 0U);
  game.WaitUntil([&] { return !game.Find("seat_2"); });
  game.Tap("back");
  game.Wait(1, 10);
  EXPECT_FALSE(game.Find("GamePlayPanel"));
  EXPECT_EQ(Config.__MONEY__, balance());
  EXPECT_THAT(game.Rejected(), IsEmpty());
}

// The screen becomes the last part of the test's name, as in
// Shedding/LocalTable.IsPlayedFromEntryToExit/sam.
INSTANTIATE_TEST_SUITE_P(Shedding, LocalTable, Values("tlmn", "tldl", "sam"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace zv
