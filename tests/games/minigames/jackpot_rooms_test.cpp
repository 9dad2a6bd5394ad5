/*
 * Checks the server's side of the jackpot games: how windows and hands are judged, which bets are
 * refused and how jackpots grow and are logged. The judging functions are called directly with
 * made-up windows and cards. The room tests send bets as a fake player and compare each answer
 * with the stored balance. The rule behind them is that a refused spin changes neither the balance
 * nor the jackpot, whether the stake, the disk or the balance limit stands in the way.
 */
#include <gmock/gmock.h>

#include "games/minigames/eggslot/egg_view.h"
#include "games/minigames/slot/slot_rules.h"
#include "localserver/minigames/mini_poker.h"
#include "localserver/minigames/slots.h"
#include "localserver/not_stored.h"
#include "tests/localserver/failing_disk.h"
#include "tests/localserver/fake_player.h"
#include "tests/platform/scratch.h"

namespace zv::server {
namespace {

using namespace testing;

ParamObject Bet(int bet, int lines) { return ParamObject().PutInt("bet_money", bet).PutInt("bet_number_lines", lines); }

const std::string kGames[] = {"slotmachine", "easteregg", "minipoker"};

// A spin at the room joined last, and its answer if there is one.
std::optional<ParamObject> Spin(FakePlayer& player, const std::string& game, int bet, int lines) {
  player.Send(game + "." + game + "_bet", Bet(bet, lines));
  return player.TryTake(game + "_bet");
}

// Asks for the table anew on each call and takes the third level of its first entry, so two calls
// around a spin show whether the jackpot moved.
int64_t TopJackpot(FakePlayer& player, const std::string& game) {
  player.Send(game + "." + game + "_get_table_info");
  const ParamObject table = player.Take(game + "_get_table_info").GetArray("bets_arr").at(0);
  return table.GetArray("arr_jackpot").at(2).GetLong("jackpot");
}

TEST(JackpotRooms, SlotPaysRunsFromTheLeftAndSpecialsAnywhere) {
  const Window window{{{10, 11, 10, 11, 11}, {9, 0, 0, 9, 0}, {4, 9, 4, 10, 4}}};
  const WindowWins wins = JudgeSlotMachine(window, 100, 3);
  EXPECT_THAT(wins.lines, ElementsAre(1, 5, 3, 3));
  EXPECT_EQ(wins.lineWin, (2000 + 20) * 100);
  EXPECT_EQ(wins.freeSpins, 3);
  // Symbols 10 and 11 each appear three times, scattered over the window and not along one line.
  // The bonus is 1200, four times the whole stake of three lines at 100.
  EXPECT_EQ(wins.bonus, 4 * 300);
  EXPECT_TRUE(wins.jackpot);
  EXPECT_THAT(JudgeSlotMachine(window, 100, 2).lines, ElementsAre(1, 5));
}

TEST(JackpotRooms, EveryLineThatPaysIsTheOneThatTheClientDraws) {
  for (int line = 0; line < kPaylineCount; ++line) {
    Window machine;
    machine.fill(std::vector(kSlotReels, kScatterSymbol));
    for (int reel = 0; reel < kSlotReels; ++reel) machine[kSlotPaylines[line][reel] - '0'][reel] = 0;
    const std::vector<int> pairs = JudgeSlotMachine(machine, 1, kPaylineCount).lines;
    EXPECT_THAT(pairs, Contains(line + 1));
    // Playing one line fewer must lose the jackpot, which ties it to exactly this line. The list
    // above cannot show that alone, because it also contains run lengths.
    EXPECT_TRUE(JudgeSlotMachine(machine, 1, line + 1).jackpot) << line;
    EXPECT_FALSE(JudgeSlotMachine(machine, 1, line).jackpot) << line;

    Window egg;
    // Each reel has a symbol of its own, so no line can have three alike until the zeros are laid
    // along the one under test.
    egg.fill({1, 2, 3});
    // Rows are counted from the other end here, as the egg slot's rows land upside down: a '0' in
    // the payline is row 2 of the window.
    for (int reel = 0; reel < kEggReels; ++reel) egg['2' - kEggPaylines[line][reel]][reel] = 0;
    EXPECT_THAT(JudgeEasterEgg(egg, 1, kPaylineCount).lines, ElementsAre(line + 1));
  }
}

TEST(JackpotRooms, MiniPokerNamesEachHandAndItsCards) {
  using enum MiniPokerHand::Type;
  // Cards run through 13 ranks for each suit, starting at the ace, so 9 and 22 are both tens and
  // 10 and 23 both jacks, the lowest pair that counts. The ace may end a straight on either side,
  // as in 0-1-2-3-17 and 9-10-11-12-13, but 11-12-0-1-15 runs past it and is nothing.
  const std::tuple<std::vector<int>, MiniPokerHand::Type, size_t> hands[] = {
      {{9, 22, 1, 2, 3}, kNothing, 0},     {{11, 12, 0, 1, 15}, kNothing, 0},   {{10, 23, 1, 2, 3}, kHighPair, 2},
      {{0, 13, 1, 2, 3}, kHighPair, 2},    {{1, 14, 2, 15, 7}, kTwoPair, 4},    {{1, 14, 27, 5, 7}, kThree, 3},
      {{0, 1, 2, 3, 17}, kStraight, 5},    {{9, 10, 11, 12, 13}, kStraight, 5}, {{1, 3, 5, 7, 9}, kFlush, 5},
      {{1, 14, 27, 5, 18}, kFullHouse, 5}, {{1, 14, 27, 40, 7}, kFour, 4},      {{8, 9, 10, 11, 12}, kStraightFlush, 5},
      {{0, 9, 10, 11, 12}, kRoyalFlush, 5}};
  for (const auto& [cards, type, marked] : hands) {
    const MiniPokerHand hand = JudgeMiniPoker(cards);
    EXPECT_EQ(hand.type, type) << PrintToString(cards);
    EXPECT_EQ(hand.positions.size(), marked) << PrintToString(cards);
  }
}

TEST(JackpotRooms, BetOffTheTableOrAboveTheBalanceIsRefused) {
  Server server;
  FakePlayer player(server, "an");
  player.SetBalance(1999);
  player.Join("slotmachine_0");
  // In turn: a bet that is no level, a negative one, no lines, one line too many, and a valid
  // stake of 2000 that is one more than the balance.
  for (const ParamObject& bet : {Bet(150, 1), Bet(-100, 1), Bet(100, 0), Bet(100, 21), Bet(100, 20)}) {
    player.Send("slotmachine.slotmachine_bet", bet);
    EXPECT_EQ(player.Take("slotmachine_bet").GetInt("can_bet"), 0);
  }
  EXPECT_EQ(player.Money(), 1999);
}

TEST(JackpotRooms, JackpotGrowsUntilItIsWonAndThenIsLogged) {
  // The fixed seed makes the run repeatable. The balance covers 20'000 spins at 2000 each,
  // 40'000'000, even if none of them wins.
  Server server({.seed = 3});
  FakePlayer player(server, "an");
  player.SetBalance(100'000'000);
  player.Join("easteregg_0");
  int jackpot = 0;
  int spins = 0;
  for (; jackpot == 0 && spins < 20'000; ++spins) {
    const int64_t before = player.Money();
    player.Send("easteregg.easteregg_bet", Bet(100, 20));
    const ParamObject reply = player.Take("easteregg_bet");
    jackpot = reply.GetInt("total_money_win") - reply.GetInt("money_win");
    ASSERT_EQ(player.Money(), before - 2000 + reply.GetInt("total_money_win"));
  }
  // Each spin adds 20, one percent of its 2000, and the winning spin is counted too. A win on the
  // 50th spin would thus pay 101'000. If no spin had won, the jackpot of 0 would fail here.
  EXPECT_EQ(jackpot, 100'000 + 20 * spins);

  player.SendToZone("lobby.easter_egg_jackpot_log");
  const ParamObject entry = player.Take("easter_egg_jackpot_log").GetArray("jackpots").at(0);
  EXPECT_EQ(entry.GetString("fb_name"), "an");
  EXPECT_EQ(entry.GetLong("money"), jackpot);
  player.Send("easteregg.easteregg_get_table_info");
  const ParamObject table = player.Take("easteregg_get_table_info").GetArray("bets_arr").at(0);
  // Once won, the jackpot starts again from its base.
  EXPECT_EQ(table.GetArray("arr_jackpot").at(0).GetLong("jackpot"), 100'000);
}

TEST(JackpotRooms, ASpinThatCannotBeStoredIsRefusedWithNothingTakenAndTheNextOneIsStored) {
  for (const std::string& game : kGames) {
    // Locals are destroyed in reverse order, so the server goes before the folder and the disk
    // that it writes to.
    FailingDisk disk;
    const scratch::Folder folder;
    Server server({.dataDir = folder.Path()});
    FakePlayer player(server, "an");
    player.Join(game + "_0");
    const int64_t jackpot = TopJackpot(player, game);
    disk.Fill();
    player.Clear();

    const std::optional<ParamObject> refused = Spin(player, game, 10'000, 1);
    ASSERT_TRUE(refused) << game;
    EXPECT_EQ(refused->GetInt("can_bet"), 0) << game;
    EXPECT_EQ(refused->GetString("message"), kNotStored) << game;
    EXPECT_EQ(refused->GetLong("money"), kStartMoney) << game;
    // The refusal must be the sole message, with nothing else sent for a spin that did not count.
    EXPECT_THAT(player.ReplyNames(), IsEmpty()) << game;
    EXPECT_EQ(player.Money(), kStartMoney) << game;
    EXPECT_EQ(TopJackpot(player, game), jackpot) << game;

    disk.MakeRoom();
    const std::optional<ParamObject> accepted = Spin(player, game, 10'000, 1);
    ASSERT_TRUE(accepted) << game;
    EXPECT_EQ(accepted->GetInt("can_bet"), 1) << game;
    EXPECT_EQ(accepted->GetLong("money"), player.Money()) << game;
  }
}

// A spin that would win more than the balance can take is refused, and one that can be taken is paid.
TEST(JackpotRooms, AtTheBalanceCapEachSpinIsAnsweredWithTheStoredBalance) {
  Server server;
  FakePlayer player(server, "an");
  for (const std::string& game : kGames) {
    player.Join(game + "_0");
    int refusals = 0;
    for (int spins = 0; spins < 200 && refusals == 0; ++spins) {
      // Starting each spin at the limit leaves just the stake as free room, so a win up to the
      // stake fits and a larger one must be refused. Without the reset, lost stakes would open up
      // more room.
      player.SetBalance(kMaxBalance);
      const std::optional<ParamObject> answer = Spin(player, game, 100, 20);
      ASSERT_TRUE(answer) << game << ", spin " << spins;
      if (answer->GetInt("can_bet") == 1) {
        EXPECT_EQ(answer->GetLong("money"), player.Money()) << game;
        continue;
      }
      ++refusals;
      EXPECT_EQ(answer->GetString("message"), kBalanceFull) << game;
      EXPECT_EQ(answer->GetLong("money"), kMaxBalance) << game;
      EXPECT_EQ(player.Money(), kMaxBalance) << game;
    }
    EXPECT_EQ(refusals, 1) << game << " never won more than the balance could take";
  }
}

}  // namespace
}  // namespace zv::server
