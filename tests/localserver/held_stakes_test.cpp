// Money that a room holds from a bet to its settlement goes back to its owner if the server dies in between, and at no
// other time.

#include "localserver/held_stakes.h"

#include <gmock/gmock.h>

#include <csignal>
#include <functional>

#include "tests/localserver/fake_player.h"
#include "tests/platform/scratch.h"

namespace zv::server {
namespace {

constexpr int kCall = 2;

void SitDown(FakePlayer& player, const std::string& room, ParamObject request = {}) {
  player.Join(room);
  player.Send("game.get_table_info");
  player.Send("game.player_seat", request.PutInt("seat", 0));
}

// Each leaves money with a room that has yet to settle it.
struct Game {
  const char* name;
  std::function<void(FakePlayer&)> stake;
};

const Game kGames[] = {
    {"Tài Xỉu",
     [](FakePlayer& player) {
       player.Join("Room Minigame Tai Xiu", true);
       player.Send("minigame_taixiu.minigame_taixiu_bet", ParamObject().PutLong("money", 70'000).PutInt("type", 1));
     }},
    {"Bầu Cua",
     [](FakePlayer& player) {
       player.Join("baucua_0", true);
       player.Send("baucua.baucua_bet", ParamObject().PutLongArray("bets", {0, 1000, 0, 0, 50'000, 500}));
     }},
    {"Xóc Đĩa",
     [](FakePlayer& player) {
       SitDown(player, "xocdia_0");
       player.Await("begin_bet");
       player.Send("game.bet", ParamObject().PutInt("type", 1).PutInt("cua", 0).PutLong("money", 10'000));
     }},
    {"Poker",
     [](FakePlayer& player) {
       SitDown(player, "poker_0", ParamObject().PutLong("money_join", 50'000));
       player.Await("player_role");
       if (player.Money() < kStartMoney) return;  // a blind
       while (player.Await("bet_turn").GetInt("bet_turn") != 0) player.Clear();
       player.Send("game.player_bet", ParamObject().PutInt("bet_choice", kCall).PutInt("bet_money", 0));
     }},
};

int64_t MoneyOf(Server& server, const std::string& name) { return server.Accounts().FindByName(name).value().money; }

TEST(HeldStakes, AKilledServerGivesEveryStakeBackWhenItStartsAgain) {
  for (const Game& game : kGames) {
    const scratch::Folder folder;
    const ServerOptions options{.dataDir = folder.Path()};
    const auto stakeAndBeKilled = [&] {
      Server server(options);
      FakePlayer player(server, "an");
      game.stake(player);
      if (player.Money() < kStartMoney) raise(SIGKILL);
    };
    EXPECT_EXIT(stakeAndBeKilled(), testing::KilledBySignal(SIGKILL), "") << game.name;
    for (int start = 0; start < 2; ++start) {
      Server server(options);
      EXPECT_EQ(MoneyOf(server, "an"), kStartMoney) << game.name << ", start " << start;
    }
  }
}

TEST(HeldStakes, AStakeThatWasSettledIsNotGivenBackAtTheNextStart) {
  for (const Game& game : kGames) {
    const scratch::Folder folder;
    const ServerOptions options{.dataDir = folder.Path()};
    int64_t settled = 0;
    {
      Server server(options);
      FakePlayer player(server, "an");
      game.stake(player);
      ASSERT_LT(player.Money(), kStartMoney) << game.name;
      // As the server does to every player when it stops, and the room settles at once.
      player.Disconnect();
      settled = MoneyOf(server, "an");
    }
    Server server(options);
    EXPECT_EQ(MoneyOf(server, "an"), settled) << game.name;
  }
}

TEST(HeldStakes, ARunningServerKeepsItsStakesFromAnotherOnTheSameData) {
  const scratch::Folder folder;
  const ServerOptions options{.dataDir = folder.Path()};
  Server running(options);
  FakePlayer player(running, "an");
  kGames[0].stake(player);
  const int64_t staked = player.Money();
  ASSERT_LT(staked, kStartMoney);
  for (int start = 0; start < 2; ++start) {
    Server another(options);
    EXPECT_EQ(MoneyOf(another, "an"), staked);
  }
  const ParamObject finish = player.Await("minigame_taixiu_finish_match");
  EXPECT_EQ(player.Money(), staked + finish.GetLong("mw") + finish.GetLong("mr"));
}

// Each trio opens the file as a server does, and going without settling is what a killed server does.
TEST(HeldStakes, WhatIsReturnedOrSettledIsNotGivenBackAgain) {
  const scratch::Folder folder;
  const auto file = folder / "server.sqlite";
  int an = 0;
  {
    // A file written before any stake was held.
    Database database(file);
    an = AccountStore(database).Create(LoginType::kSocial, "an", "")->id;
  }
  {
    Database database(file);
    AccountStore accounts(database);
    HeldStakes stakes(database, accounts);
    EXPECT_FALSE(stakes.Take(an, "table", kStartMoney + 1));
    EXPECT_FALSE(stakes.Take(an, "table", -1));
    ASSERT_TRUE(stakes.Take(an, "table", 300) && stakes.Take(an, "table", 200) && stakes.Take(an, "dice", 50));
    stakes.Return(an, "table", 100);
    EXPECT_THROW(stakes.Return(an, "table", 401), std::range_error);
    stakes.Settle("dice");
    EXPECT_EQ(accounts.Get(an).money, kStartMoney - 450);
  }
  for (int start = 0; start < 2; ++start) {
    Database database(file);
    AccountStore accounts(database);
    const HeldStakes stakes(database, accounts);
    EXPECT_EQ(accounts.Get(an).money, kStartMoney - 50) << "start " << start;
  }
}

}  // namespace
}  // namespace zv::server
