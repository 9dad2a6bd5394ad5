/*
 * Plays the three-card game through its screen: replies are fed in as if from the server, buttons
 * are tapped and cards dragged, and the tests then compare texts, sprites, sounds and the commands
 * sent. Reading Sent() or Sounds() also empties the list, so each check covers what came since the
 * last one. Most tests script the server's side; the last plays against the local server and
 * compares balances. Card widgets go by seat in threes: 0 to 2 belong to seat 0, 3 to 5 to seat 1.
 */
#include "core/util/format_money.h"
#include "localserver/server.h"
#include "tests/games/betting/scripted_table.h"
#include "tools/drive/sight.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::IsSupersetOf;

auto Bet(int amount) {
  return IsCommand("game.bet_master", ParamObject().PutInt("seat", 0).PutInt("bet_money", amount));
}

// Pulls the uppermost card of the own stack aside, and lets go.
void Squeeze(Driver& game) {
  // Grabs the stack a little off the seat's own position. The wait afterwards gives the cards time
  // to reach their new places.
  const Vec2 stack = game.Find("seat_0").WorldPosition() + Vec2{0, 30};
  game.Drag(stack, stack + Vec2{-60, 40});
  game.Wait(0.3);
}

TEST(BaCay, TheRaiseBoardChoosesABetWithinTheBoundsAndWithinAnInt) {
  Driver game = SitAtTable("bacay");
  game.Reply("update_master", R"({"host_id": 2})");
  game.Reply("start_bet_money", R"({"bet_min": 1000, "bet_max": 9000, "bet_time": 1999})");
  game.Tap("bet");
  game.Wait(0.8);
  // The board opens on the middle of the bounds: halfway between 1000 and 9000 is 5K.
  EXPECT_THAT(game.Texts(), IsSupersetOf({"Cướp chương", "Đặt Cược", "5K"}));
  EXPECT_TRUE(game.Sees("pot_1"));
  // Seat 2 is the host here, and shows no pot of its own.
  EXPECT_FALSE(game.Sees("pot_2"));
  // A quarter of the way from 1000 to 9000 is 1000 + 0.25 * 8000 = 3000.
  SlideTo(game, 0.25F);
  game.Tap("bet");
  EXPECT_THAT(game.Sent(), ElementsAre(Bet(3000)));
  game.Wait(0.2);
  EXPECT_FALSE(game.Sees("Đặt Cược"));

  // Neither bound is a float, and the upper is no int.
  game.Reply("start_bet_money", R"({"bet_min": 16777217, "bet_max": 5000000001, "bet_time": 9000})");
  for (const float end : {0.0F, 1.0F}) {
    game.Tap("bet");
    SlideTo(game, end);
    EXPECT_EQ(game.Text("raise_amount"), end == 0 ? "16.7M" : "2.1B");
    game.Tap("bet");
  }
  // As a float, 16777217 would turn into 16777216 and fall below the minimum. The upper bound of
  // 5000000001 is cut to the largest int, since the bet travels as an int.
  EXPECT_THAT(game.Sent(), ElementsAre(Bet(16'777'217), Bet(2'147'483'647)));
}

TEST(BaCay, TheFirstDragMovesTheTopCardAndTheSecondReveals) {
  Driver game = SitAtTable("bacay");
  game.Reply("deal_card", R"({"time_show_card": 10000, "cards": [3, 17, 30]})");
  game.Wait(0.5);
  EXPECT_EQ(game.SpriteName(CardPath(2)), "cards/30");
  // Sprite 52 is the back of a card; widget 3 is the first card of seat 1, still closed.
  EXPECT_EQ(game.SpriteName(CardPath(3)), "cards/52");

  Squeeze(game);
  EXPECT_EQ(game.Find(CardPath(2)).Position().x, 90);
  EXPECT_THAT(game.Sent(), IsEmpty());
  Squeeze(game);
  EXPECT_EQ(game.Find(CardPath(0)).Position().x, -90);
  EXPECT_EQ(game.Find(CardPath(1)).Position().x, 0);
  Squeeze(game);
  // The list was last read after the first drag, so the second and third together send a single
  // command.
  EXPECT_THAT(game.Sent(), ElementsAre(IsCommand("game.show_cards", ParamObject().PutInt("seat", 0))));
}

TEST(BaCay, TheResultOpensOnlyTheHandsThatAreStillClosed) {
  Driver game = SitAtTable("bacay");
  game.Reply("deal_card", R"({"time_show_card": 10000, "cards": [3, 16, 29]})");
  game.Reply("show_cards", R"({"seat": 1, "total_points": 7, "cards": []})");
  // Drops the sounds of the deal and of seat 1's early opening, leaving those of the result.
  game.Sounds();
  game.Reply("finish_match", R"({"game_result": [
      {"seat": 0, "cards": [3, 16, 29], "is_three_of_kind": true, "total_money": 93000, "total_point": 2, "money_change": 3000},
      {"seat": 1, "cards": [0, 1, 42], "total_money": 49000, "total_point": 7, "money_change": -2000},
      {"seat": 2, "cards": [4, 5, 6], "total_money": 51000, "total_point": 8, "money_change": -1000}]})");
  game.Wait(0.6);
  // Seats 0 and 2 open now, with the extra sound for three of a kind in between. Seat 1 was
  // already shown, even though without cards, and makes no sound again.
  EXPECT_THAT(game.Sounds(), ElementsAre("open_card", "ToiTrang", "open_card"));
  EXPECT_THAT(game.Texts(), IsSupersetOf({"Sáp", "7 điểm", "8 điểm", "+3 000", "-2 000", "93.000"}));
  EXPECT_EQ(game.SpriteName(CardPath(0)), "cards/3");
  EXPECT_EQ(game.SpriteName(CardPath(8)), "cards/6");
  EXPECT_FALSE(game.Sees("reveal"));
  EXPECT_TRUE(game.Sees("Nặn bài"));

  // The last match's timer runs out by itself, beside the next match's countdown.
  game.Reply("new_match");
  EXPECT_FALSE(game.Sees(CardPath(8)));
  EXPECT_EQ(game.SpriteName(CardPath(8)), "cards/52");
  game.Frame();
  // Stops the test here if either is missing, as the comparison of their bounds needs both on
  // screen.
  ASSERT_TRUE(game.Sees("Nặn bài") && game.Sees("countdown"));
  const Sight sight;
  EXPECT_TRUE(sight.Bounds(sight.Find("phase_timer")).Intersection(sight.Bounds(sight.Find("countdown"))).Empty());
  // With the 0.6 seconds before, this passes the 10000 ms given with the deal.
  game.Wait(9.5);
  EXPECT_FALSE(game.Sees("Nặn bài"));
  EXPECT_TRUE(game.Sees("countdown"));
}

TEST(BaCay, ARunningMatchIsRestoredAndItsCardsFollowTheirSeat) {
  Driver game = WatchTable("bacay", R"({"is_deal_card": true, "bet_money_info": [
      {"seat": 1, "money_bet": 4000, "money": 47000}, {"seat": 5, "money_bet": 1000, "money": 1}]})");
  game.Wait(0.9);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"4K", "47.000"}));
  // Widgets 4 and 7 are the middle cards of seats 1 and 2. Seat 2 has no bet in the match info, so
  // it has no cards either.
  EXPECT_TRUE(game.Sees(CardPath(4)));
  EXPECT_FALSE(game.Sees(CardPath(7)));

  game.Reply("player_seat", R"({"can_seat": 1, "seat": 4, "total_money": 90000, "host_id": 1})");
  game.Wait(0.3);
  // Sitting down may move the seats on screen, so the card is compared with where seat 1 is now.
  EXPECT_EQ(game.Find(CardPath(4)).Position(), game.Find("seat_1").Position());
  game.Sounds();
  game.Reply("finish_match");
  EXPECT_THAT(game.Sounds(), ElementsAre("Thang"));
}

TEST(BaCay, SeatsAndHandsThatDoNotFitAreRejected) {
  Driver game = SitAtTable("bacay");
  game.Reply("deal_card", R"({"time_show_card": 10000, "cards": [3, 17]})");
  game.Reply("show_cards", R"({"seat": 5, "total_points": 1, "cards": [1, 2, 3, 4]})");
  game.Reply("show_cards", R"({"seat": 6, "total_points": 1, "cards": [1, 2, 3]})");
  // The hand for seat 6 above has the right three cards, so its seat is what fails. The last reply
  // below refuses a bet and carries no seat, yet is accepted.
  game.Reply("bet_master", R"({"can_bet": 1, "seat": -1, "bet_money": 5})");
  game.Reply("bet_master", R"({"can_bet": 0})");
  EXPECT_THAT(game.Rejected(), ElementsAre("deal_card", "show_cards", "show_cards", "bet_master"));
  EXPECT_THAT(game.Sounds(), IsEmpty());
}

TEST(BaCay, AMatchIsPlayedByTapsAgainstTheLocalServer) {
  Driver game = Driver::Local("bacay");
  game.Wait(0.2);
  game.Tap("GamePlayPanel/2/1/0");
  game.WaitFor("bet");
  game.Tap("bet");
  // The first tap opens the raise board and the second sends the amount it opened with.
  game.Tap("bet");
  game.WaitFor("reveal");
  EXPECT_EQ(game.Text("pot_0"), "11K");
  game.Wait(0.5);
  Squeeze(game);
  Squeeze(game);
  // Asks to leave in mid-match; the match still plays to its end, and the seat is given up
  // afterwards.
  game.Tap("back");
  game.WaitUntil([&] { return !game.Sees("reveal"); });
  EXPECT_THAT(game.Texts(), Contains(EndsWith(" điểm")));

  const int64_t balance = game.LocalServer().Sessions().front()->Money();
  EXPECT_NE(balance, server::kStartMoney);
  EXPECT_EQ(game.Text("GamePlayPanel/seat_0/money"), Dotted(balance));
  ExpectToLeaveWith(game, balance);
}

}  // namespace
}  // namespace zv
