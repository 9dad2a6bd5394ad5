/*
 * Plays the slot machine panel through a scripted table: taps go in, server replies are written by
 * hand, and the tests look at commands, texts, sounds, lit lines and Config.__MONEY__. A test
 * starts from Slot(), usually feeds one spin through Spin(), then moves the clock with Wait() or
 * WaitForSound() before it looks. Reading Sent() also empties it, so later checks see only newer
 * commands. The waits follow the display: reels first, then the win, the balance and the cycle of
 * lines. A change of timing there moves the numbers here.
 */
#include <fmt/core.h>

#include <functional>

#include "core/scene/scene_main.h"
#include "tests/games/minigames/jackpot_fixtures.h"
#include "tools/drive/sight.h"

namespace zv {
namespace {

using namespace testing;

const std::string kWindow = "SlotmachinePanel/0/0";
constexpr std::string_view kFreeSpinsLeft = "SlotmachinePanel/0/7/3";

Driver Slot(const ParamObject& info = TableInfo()) { return AtTable("slot", "slotmachine", info); }

// Reading Sent() at the end throws the bet itself away; otherwise TakesABet() and the checks for
// an empty Sent() would count it.
void Spin(Driver& game, const ParamObject& reply) {
  game.Tap("spin");
  game.Reply("slotmachine_bet", reply);
  game.Sent();
}

// This really taps the button: when it returns true, a new bet is under way. Commands must have
// been read beforehand, since one left over would also make it true.
bool TakesABet(Driver& game) {
  game.Tap("spin");
  return !game.Sent().empty();
}

TEST(SlotMachine, StakeGoesRoundAndIsSentAsChosen) {
  std::vector<int> factors(70, 0);
  factors[4] = 500;
  factors[52] = 3;
  factors[59] = 30;
  factors[69] = 9;
  // The levels come unsorted but are stepped through by size from the lowest: 100 on 20 lines is
  // 2.000. One step down wraps to the highest, and 2'000'000'000 times 20 is 40 billion, more than
  // 32 bits hold.
  Driver game = Slot(TableInfo(factors, {1000, 100, 2'000'000'000}));
  EXPECT_EQ(game.Text("total_bet"), "2.000");
  game.Tap("minus_bet");
  EXPECT_EQ(game.Text("total_bet"), "40B");
  // Down again from the top gives 1000. The number of lines wraps as well: 20, then 1, then 2.
  game.Tap("minus_bet");
  game.Tap("add_line");
  game.Tap("add_line");
  EXPECT_THAT(ShownLines(game, kWindow), ElementsAre(1, 2));
  game.Wait(2);
  EXPECT_EQ(game.Text("SlotmachinePanel/0/6/0"), "1.000.000");

  // The second tap comes before the first bet is answered, so only one command may leave. Its
  // bet_money is the stake on one line, 1000, not the total of 2000.
  game.Tap("spin");
  game.Tap("spin");
  const std::vector<SentCommand> sent = game.Sent();
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].cmd, "slotmachine.slotmachine_bet");
  EXPECT_EQ(sent[0].params, ParamObject().PutInt("bet_money", 1000).PutInt("bet_number_lines", 2));

  game.Tap("open_guide");
  game.Wait(0.25);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"x500", "3 spin", "30 bonus", "Thay cho\nmọi hình"}));
}

TEST(SlotMachine, WildsNoteGivesWayToFactorsOfItsOwn) {
  std::vector<int> factors(60, 0);
  // The table above leaves entry 49 at zero and gets the note; here the entry is 7 and the note
  // must be gone.
  factors[49] = 7;
  Driver game = Slot(TableInfo(factors));
  game.Tap("open_guide");
  game.Wait(0.25);
  EXPECT_THAT(game.Texts(), Contains("x7"));
  EXPECT_THAT(game.Texts(), Not(Contains("Thay cho\nmọi hình")));
}

TEST(SlotMachine, ReelsStopOnTheDealtSymbolsAtAnyFrameRate) {
  // At 5 frames a second one frame lasts 0.2 s, long enough for a reel to run past its stop if its
  // position were not settled afterwards.
  for (const int fps : {5, 10, 24, 60, 144}) {
    Driver game = Slot();
    // Neither -5 nor 99 has a picture, and both must come out as symbol 0.
    Spin(game, Accepted(0).PutIntArray("line_3", {7, 8, 9, -5, 99}));
    game.Wait(4, fps);
    EXPECT_THAT(ShownRow(game, kWindow, 0),
                ElementsAre("slot/symbol/1", "slot/symbol/2", "slot/symbol/3", "slot/symbol/10", "slot/symbol/11"));
    EXPECT_THAT(ShownRow(game, kWindow, 2),
                ElementsAre("slot/symbol/7", "slot/symbol/8", "slot/symbol/9", "slot/symbol/0", "slot/symbol/0"));
    // One stop sound for each of the five reels: a long frame may neither swallow nor repeat one.
    EXPECT_THAT(game.Sounds(), Contains("slot_line_stop").Times(5)) << fps;
    EXPECT_TRUE(TakesABet(game));
  }
}

TEST(SlotMachine, WinIsHeldBackShownAndThenItsLinesCycle) {
  Driver game = Slot();
  Spin(game, Accepted(8000, {3, 5, 11, 3, 21, 9, 4}));
  WaitForSound(game, "slot_low_win");
  // The balance follows the win text: 4.4 s after the sound it still lacks the 8.000, at 4.6 s it
  // has them.
  game.Wait(4.4);
  EXPECT_THAT(ShownLines(game, kWindow), ElementsAre(3, 11));
  EXPECT_THAT(game.Texts(), Contains("+ 8.000"));
  EXPECT_EQ(Config.__MONEY__, kFinalBalance - 8000);
  game.Wait(0.2);
  EXPECT_EQ(Config.__MONEY__, kFinalBalance);
  EXPECT_EQ(game.Text("last_win"), "8.000");
  // The win is already paid here, but the machine stays busy until the display moves on.
  EXPECT_FALSE(TakesABet(game));

  game.Wait(2.4);
  EXPECT_THAT(ShownLines(game, kWindow), ElementsAre(3));
  game.Wait(2);
  EXPECT_THAT(ShownLines(game, kWindow), ElementsAre(11));
  // Line 11 starts at the bottom, and only its first three symbols match.
  EXPECT_TRUE(game.Sees(kWindow + "/reels/0/3/frame"));
  // Reels count from 0, so this is the fourth one, just past the three matches.
  EXPECT_FALSE(game.Sees(kWindow + "/reels/3/2/frame"));
  game.Wait(20);
  EXPECT_THAT(ShownLines(game, kWindow), IsEmpty());
}

// The player's close and the server's end the display at once; closing every game at a change of screen lets it run
// on while the panel fades.
TEST(SlotMachine, OnlyItsOwnClosingStopsTheDisplayOfASpin) {
  struct Closing {
    const char* name;
    std::function<void(Driver&)> close;
    // 3 means that the display froze at the close, 11 that it went on to the next line.
    int lineShownAfter;
  };
  const Closing closings[] = {
      {"close button", [](Driver& game) { game.Tap("close_slot"); }, 3},
      {"leave reply", [](Driver& game) { game.Reply("slotmachine_leave_room"); }, 3},
      {"every game", [](Driver&) { SceneMain::Instance().ExitAllMinigames(); }, 11},
  };
  for (const Closing& closing : closings) {
    Driver game = Slot();
    Spin(game, Accepted(8000, {3, 5, 11, 3}));
    WaitForSound(game, "slot_low_win");
    game.Wait(8.2);
    ASSERT_THAT(ShownLines(game, kWindow), ElementsAre(3)) << closing.name;
    closing.close(game);
    game.Wait(0.45);
    EXPECT_TRUE(game.Find("SlotmachinePanel")) << closing.name;
    EXPECT_THAT(ShownLines(game, kWindow), ElementsAre(closing.lineShownAfter)) << closing.name;
  }
}

TEST(SlotMachine, EachWinBannerLeavesTheReelsAndTheirLinesInSight) {
  const ParamObject jackpot = Accepted(8000, {3, 5}).PutLong("money_win_jackpot", 1'000'000);
  // The stake is 100 on each of 20 lines: 90.000 is a big win.
  for (const auto& [banner, reply] :
       {std::pair("win", Accepted(8000, {3, 5})), std::pair("big_win", Accepted(90000, {3, 5})),
        std::pair("jackpot_win", jackpot)}) {
    SCOPED_TRACE(banner);
    Driver game = Slot();
    Spin(game, reply);
    const std::string plate = fmt::format("SlotmachinePanel/0/7/{}/1", banner);
    game.WaitFor(plate, 10);
    game.Wait(0.5);
    const Sight sight;
    const Rect reels = sight.Bounds(sight.Find(kWindow));
    for (const std::string& part : {plate, fmt::format("SlotmachinePanel/0/7/{}/0", banner)}) {
      const Rect shown = sight.Bounds(sight.Find(part));
      // An empty rectangle overlaps nothing, so without this check a banner that is not drawn
      // would pass the next one.
      ASSERT_FALSE(shown.Empty()) << part;
      EXPECT_TRUE(shown.Intersection(reels).Empty()) << part;
    }
  }
}

TEST(SlotMachine, BonusGameLeadsOnToFreeSpinsWhichDoNotRepeatTheJackpot) {
  Driver game = Slot();
  ParamObject free = Rows().PutInt("money_win_when_free_spin", 0).PutInt("money_bonus_when_free_spin", 0);
  free.PutIntArray("arr_line_win_when_free_spin", {});
  // The last win adds both sums, 2 and 3 billion, to 5B. Each test value is near or above the
  // signed 32-bit limit, and the total is beyond it.
  ParamObject reply = Accepted(2'000'000'000).PutLong("money_win_jackpot", 3'000'000'000).PutInt("money_bonus", 700);
  Spin(game, reply.PutInt("number_free_spin", 3).PutArray("free_spin_result", {free, free, free}));
  WaitForSound(game, "slot_nohu");
  game.Wait(5.3);
  EXPECT_EQ(game.Text("last_win"), "5B");
  // The first pick takes the bonus. The second box only reveals another amount, without a plus
  // sign, which the pattern below would refuse.
  game.Tap("SlotmachinePanel/0/7/4/2");
  game.Tap("SlotmachinePanel/0/7/4/0");
  game.Wait(3);
  EXPECT_EQ(game.Text("SlotmachinePanel/0/7/4/2"), "+700");
  EXPECT_THAT(game.Text("SlotmachinePanel/0/7/4/0"), MatchesRegex("[0-9.]+"));

  game.Tap("auto_spin");
  // The label counts the spins still to come but stays at 1 during the last one. None of the three
  // sends a bet, since their results came with the first reply.
  for (const char* left : {"2 Free Spin", "1 Free Spin", "1 Free Spin"}) {
    WaitForSound(game, "slot_spin");
    EXPECT_TRUE(game.Sees(kFreeSpinsLeft));
    EXPECT_EQ(game.Text(kFreeSpinsLeft), left);
    EXPECT_THAT(game.Sent(), IsEmpty());
  }
  // Auto spin was switched on during the free spins, so once they are over it places an ordinary
  // bet.
  game.Wait(4);
  EXPECT_THAT(game.Sounds(), Not(Contains("slot_nohu")));
  EXPECT_FALSE(game.Sees(kFreeSpinsLeft));
  EXPECT_THAT(game.SentNames(), ElementsAre("slotmachine.slotmachine_bet"));
}

TEST(SlotMachine, TableWithoutLevelsShowsItsPayAndTakesNoBet) {
  for (const ParamObject& info : {TableInfo({7}, {}), TableInfo({7}).PutArray("bets_arr", {})}) {
    Driver game = Slot(info);
    EXPECT_EQ(game.Text("SlotmachinePanel/0/7/5/0/1/0/0"), "x7");
    game.Tap("add_bet");
    EXPECT_FALSE(TakesABet(game));
  }
}

TEST(SlotMachine, SpinWithAShortRowStillRollsAndPays) {
  Driver game = Slot();
  // Two symbols for five reels: the other three are filled with symbol 0 and the 500 is still
  // paid.
  Spin(game, Accepted(500).PutIntArray("line_2", {4, 5}));
  game.Wait(10);
  EXPECT_THAT(ShownRow(game, kWindow, 1),
              ElementsAre("slot/symbol/4", "slot/symbol/5", "slot/symbol/0", "slot/symbol/0", "slot/symbol/0"));
  EXPECT_EQ(Config.__MONEY__, kFinalBalance);
}

TEST(SlotMachine, RefusedOrUnreadableAnswerEndsAutoSpinAndLeavesTheMachineReady) {
  Driver game = Slot();
  const ParamObject refusal = ParamObject().PutInt("can_bet", 0).PutString("message", "Hết tiền");
  // The second answer accepts the bet but carries no rows, so there is nothing to roll; it must
  // end auto spin just as the refusal does.
  for (const ParamObject& answer : {refusal, ParamObject().PutInt("can_bet", 1)}) {
    game.Tap("auto_spin");
    EXPECT_EQ(game.Sent().size(), 1U);
    game.Reply("slotmachine_bet", answer);
    game.Wait(0.5);
    EXPECT_THAT(game.Sent(), IsEmpty());
    EXPECT_THAT(game.Texts(), IsSupersetOf({"Hết tiền", "TỰ QUAY"}));
  }
  EXPECT_TRUE(TakesABet(game));
}

TEST(SlotMachine, LogListsTheWinnersAndTheServerCanCloseTheGame) {
  Driver game = Slot();
  game.Tap("open_log");
  EXPECT_THAT(game.SentNames(), ElementsAre("lobby.slotmachine_jackpot_log"));
  // The same answer twice must leave one row: the list is rebuilt, not added to. The name keeps
  // its [b] as plain text.
  for (int i = 0; i < 2; ++i) {
    game.Reply("slotmachine_jackpot_log",
               R"({"jackpots": [{"bet": 1000, "gen_date": 1600000000000, "money": 1234567, "fb_name": "[b]Hổ"}]})");
  }
  EXPECT_EQ(game.Find("SlotmachinePanel/0/7/6/0/0").ChildCount(), 1);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"[b]Hổ", "1.000", "1.234.567"}));
  // The moment falls on the 13th or the 14th depending on the time zone, so the prefix stops
  // before the last digit.
  EXPECT_THAT(game.Text("SlotmachinePanel/0/7/6/0/0/0/0"), StartsWith("2020/09/1"));

  game.Reply("slotmachine_leave_room");
  game.Wait(0.6);
  EXPECT_FALSE(game.Find("SlotmachinePanel"));
  // The server has already ended the game, so the panel does not send a leave command of its own.
  EXPECT_THAT(game.Sent(), IsEmpty());
}

}  // namespace
}  // namespace zv
