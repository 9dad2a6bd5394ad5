/*
 * Checks that the player's balance in Config stays right while minigames hold back, show and pay
 * out wins. Scripted replies drive the slot, the egg slot and mini poker, alone or together, and
 * the last test lets five games play against the local server. An accepted bet carries the final
 * balance at once, but its win joins the displayed figure later, so closing a game or mixing
 * replies must neither lose a win nor pay it twice.
 */
#include "core/net/connector.h"
#include "localserver/server.h"
#include "tests/games/minigames/jackpot_fixtures.h"

namespace zv {
namespace {

using namespace testing;

struct Game {
  std::string screen;
  std::string extension;
  std::string trigger;
};
const Game kGames[] = {
    {"slot", "slotmachine", "spin"}, {"eggslot", "easteregg", "spin"}, {"minipoker", "minipoker", "lever"}};

TEST(MiniGameBalance, ClosingAddsAHeldWinAndUndoesNothingElse) {
  for (const Game& which : kGames) {
    for (const bool shown : {false, true}) {
      Driver game = AtTable(which.screen, which.extension);
      game.Reply(which.extension + "_bet", Accepted(3000));
      // The value 42 is a marker set after the win of 3000 has been shown. A closing game that
      // wrote the balance again would replace it, while a win still held back must bring it to
      // 1'000'000.
      if (shown) {
        game.Wait(9);
        Config.__MONEY__ = 42;
      }
      game.Tap("close_" + which.screen);
      game.Wait(1);
      EXPECT_EQ(Config.__MONEY__, shown ? 42 : kFinalBalance) << which.screen;
    }
  }
}

TEST(MiniGameBalance, BetThatIsAnsweredAfterClosingStillCounts) {
  for (const Game& which : kGames) {
    Driver game = AtTable(which.screen, which.extension);
    game.Tap(which.trigger);
    game.Wait(0.3);
    game.Tap("close_" + which.screen);
    game.Reply(which.extension + "_bet", Accepted(3000));
    game.Frame();
    EXPECT_EQ(Config.__MONEY__, kFinalBalance) << which.screen;
    // The reply must also leave the queue, although its game is closed by then.
    EXPECT_THAT(game.Queue(), Not(Contains(which.extension + "_bet")));
  }
}

// Mini Poker scans first, and its lost stake happens to equal the slot's held win.
TEST(MiniGameBalance, LaterBalanceWinsOverAnEarlierOne) {
  Driver game = AtTable("slot", "slotmachine");
  game.Open("minipoker");
  Connector::Instance().m_Response.Append("slotmachine_bet", Accepted(1000));
  Connector::Instance().m_Response.Append("minipoker_bet", Accepted(0).PutLong("money", kFinalBalance - 1000));
  // The slot's reply comes first with 1'000'000 and mini poker's second with 999'000, so the
  // slot's payout must not end on its own older total.
  game.Wait(10);
  EXPECT_EQ(Config.__MONEY__, kFinalBalance - 1000);
}

TEST(MiniGameBalance, EqualsTheServersAfterAllFiveHavePlayedAtOnce) {
  Driver game = Driver::Local("minigames");
  const int64_t start = Config.__MONEY__;
  game.Open("taixiu");
  game.Wait(0.5);
  for (const char* button : {"bet_tai", "bet5K", "ok"}) game.Tap(button);
  game.Open("baucua");
  game.Wait(0.5);
  game.Tap("4");
  for (const Game& which : kGames) {
    game.Open(which.screen);
    game.Wait(0.2);
    game.Tap("auto_spin");
  }
  game.Wait(90, 20);
  for (const char* close : {"close_minipoker", "close_eggslot", "close_slot"}) {
    game.Tap(close);
    game.Wait(0.6);
  }
  const std::vector<std::string> sent = game.SentNames();
  for (const Game& which : kGames)
    EXPECT_THAT(sent, Contains(which.extension + "." + which.extension + "_bet").Times(Gt(1)));
  EXPECT_THAT(sent, IsSupersetOf({"minigame_taixiu.minigame_taixiu_bet", "baucua.baucua_bet"}));
  EXPECT_THAT(game.Rejected(), IsEmpty());
  // If the balance had not moved, its match with the server's account would prove little.
  EXPECT_NE(Config.__MONEY__, start);
  EXPECT_EQ(Config.__MONEY__, game.LocalServer().Accounts().Get(Config.__USER_ID__).money);
}

}  // namespace
}  // namespace zv
