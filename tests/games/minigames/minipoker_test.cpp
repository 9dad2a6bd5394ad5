/*
 * Plays mini poker through scripted replies and checks its deal, payout, jackpot label and
 * automatic mode. A pull of the lever sends one bet, the reply turns the covers up one by one, and
 * then the win is counted into the balance. The tests look between those steps by waiting fixed
 * times, which therefore depend on the pace of the animations. Reading the sent commands or the
 * sounds empties their record.
 */
#include "tests/games/minigames/jackpot_fixtures.h"

namespace zv {
namespace {

using namespace testing;

Driver MiniPoker() { return AtTable("minipoker", "minipoker"); }

// Returns the positions of the active children below the parent. With a path in the third
// argument, a child counts if the node at that path inside it is active, which is how the marks on
// the cards are read.
std::vector<int> ActiveUnder(const Driver& game, std::string_view parent, std::string_view within = "") {
  std::vector<int> indexes;
  for (const Node& child : game.Find(parent).Children()) {
    if (child.At(within).Active()) indexes.push_back(child.SiblingIndex());
  }
  return indexes;
}

TEST(MiniPoker, LeverDealsOnceAndTheCoversLiftOneByOne) {
  Driver game = MiniPoker();
  // The buttons keep the order of the table's list, 1000, 100, 5000, so the first shows 1K and the
  // third bets 5000.
  EXPECT_EQ(game.Text("bet_1"), "1K");
  game.Tap("bet_3");
  game.Tap("lever");
  game.Tap("lever");
  game.Wait(0.5);
  const std::vector<SentCommand> sent = game.Sent();
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].params, ParamObject().PutInt("bet_money", 5000).PutInt("type", 7));

  // A hand has positions 0 to 4, so 5 and -1 must be ignored and just the first two cards marked.
  game.Reply("minipoker_bet", Accepted(12500).PutIntArray("cards_selected", {0, 1, 5, -1}));
  game.Wait(1.3);
  EXPECT_THAT(ActiveUnder(game, "covers"), ElementsAre(2, 3, 4));
  EXPECT_EQ(game.SpriteName("MiniPokerPanel/0/3/1"), "cards/13");
  // The reply's balance already includes the win, so 12500 is held back until the cards are open.
  EXPECT_EQ(Config.__MONEY__, kFinalBalance - 12500);
  game.Wait(1.5);
  EXPECT_EQ(Config.__MONEY__, kFinalBalance);
  EXPECT_THAT(ActiveUnder(game, "MiniPokerPanel/0/3", "0"), ElementsAre(0, 1));
  // Child 0 is the amount, and the other active child has the number of the reply's card_type,
  // here 1.
  EXPECT_THAT(ActiveUnder(game, "MiniPokerPanel/0/5"), ElementsAre(0, 1));
  EXPECT_THAT(game.Texts(), Contains("+ 12.500"));
}

TEST(MiniPoker, AutoModeWaitsOutEachResultAndStopsAtARefusal) {
  struct Case {
    int hand;
    int win;
    std::vector<std::string> sounds;
    double nextDeal;
  };
  Driver game = MiniPoker();
  game.Wait(12, 10);  // until the lobby's music has begun
  game.Tap("auto_spin");
  game.Wait(0.3);
  // Each case gives the hand, the win, its sounds and the seconds to the next deal, 3 after a loss
  // and 4.2 after a win. Hand -3 is unknown and must pass as a loss.
  for (const Case& deal : {Case{0, 0, {}, 3}, Case{1, 5, {"minipoker_win"}, 4.2}, Case{4, 5, {"minipoker_win_1"}, 4.2},
                           Case{8, 5, {"minipoker_win_2"}, 4.2}, Case{9, 5, {}, 4.2}, Case{-3, 0, {}, 3}}) {
    EXPECT_THAT(game.SentNames(), ElementsAre("minipoker.minipoker_bet"));
    game.Sounds();
    game.Reply("minipoker_bet", Accepted(deal.win).PutInt("card_type", deal.hand));
    game.Wait(2.1);
    EXPECT_EQ(game.Sounds(), deal.sounds);
    // The waits add up to 0.1 seconds before the next deal and then 0.1 after it, so for 3 seconds
    // they are 2.1, 0.8 and 0.2. The bet is looked for at the top of the next round.
    game.Wait(deal.nextDeal - 2.2);
    EXPECT_THAT(game.Sent(), IsEmpty());
    game.Wait(0.2);
  }
  game.Sent();
  game.Reply("minipoker_bet", R"({"can_bet": 0, "message": "Hết tiền"})");
  game.Wait(2);
  EXPECT_THAT(game.Sent(), IsEmpty());
  EXPECT_THAT(ActiveUnder(game, "covers"), IsEmpty());
}

TEST(MiniPoker, AnImpatientPullDoesNotCutTheCountOfTheWinShort) {
  Driver game = MiniPoker();
  game.Tap("lever");
  game.Wait(0.3);
  game.Sent();
  game.Reply("minipoker_bet", Accepted(12500));
  // By now the cards are open and the win is being counted. The second pull must neither restart
  // the count nor send a bet.
  game.Wait(2.2);
  game.Tap("lever");
  game.Wait(1);
  EXPECT_EQ(game.Text("MiniPokerPanel/0/5/0"), "+ 12.500");
  EXPECT_THAT(game.Sent(), IsEmpty());
}

TEST(MiniPoker, JackpotIsFollowedAndWhenWonIsWhatTheLabelEndsOn) {
  Driver game = MiniPoker();
  game.Reply("minipoker_update_jackpot",
             R"({"arr_jackpot": [{"bet": 100, "jackpot": 5}, {"bet": 1000, "jackpot": 7777}]})");
  // The ordinary win of 500 and the jackpot of 7777 differ, so the last check can tell which of
  // them the label ends on.
  game.Reply("minipoker_bet", Accepted(500).PutInt("card_type", 9).PutLong("money_win_jackpot", 7777));
  game.Wait(3);
  EXPECT_EQ(game.Text("MiniPokerPanel/0/1"), "7.777");
  EXPECT_EQ(Config.__JACKPOT_MINIPOKER__, (Jackpots{5, 7777, 0}));
  EXPECT_THAT(ActiveUnder(game, "MiniPokerPanel/0/5"), ElementsAre(0, 9, 10));
  EXPECT_EQ(game.Text("MiniPokerPanel/0/5/0"), "+ 7.777");
}

TEST(MiniPoker, TableWithoutLevelsIsTakenAndOffersNoBet) {
  // The first table has a level list that is empty, and the second reply has no table at all.
  for (const ParamObject& info : {TableInfo({}, {}), TableInfo().PutArray("bets_arr", {})}) {
    Driver game = AtTable("minipoker", "minipoker", info);
    game.Tap("bet_2");
    EXPECT_THAT(game.Rejected(), IsEmpty());
    EXPECT_FALSE(game.Find("bet_2").Child(0).Active());
  }
}

TEST(MiniPoker, ADealAtTheLocalServerFeedsTheJackpotOnShow) {
  Driver game = Driver::Local("minipoker");
  game.Wait(1);
  game.Tap("lever");
  game.Wait(1);
  EXPECT_EQ(game.Text("MiniPokerPanel/0/1"), "1.000.001");
}

}  // namespace
}  // namespace zv
