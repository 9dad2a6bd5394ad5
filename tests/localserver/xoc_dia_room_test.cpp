#include <gmock/gmock.h>

#include "localserver/betting/xocdia/stake_book.h"
#include "tests/localserver/failing_disk.h"
#include "tests/localserver/fake_player.h"
#include "tests/platform/scratch.h"

namespace zv::server {
namespace {

using testing::ElementsAre;

TEST(StakeBook, StrikesOffTheLatestStakesThatNobodyCovers) {
  StakeBook book(2);
  book.Add(0, kEven, 50);
  book.Add(1, kEven, 30);
  book.Add(1, kOdd, 40);
  book.Add(0, kFourRed, 2);
  book.Add(1, kFourRed, 10);
  StakeBook::Returns returns = book.NoReturns();
  book.Uncover(kOdd, returns);
  book.Uncover(kEven, returns);
  book.LimitTo(100, returns);
  EXPECT_THAT(returns, ElementsAre(ByDoor{10, 0, 0, 0, 0, 0}, ByDoor{30, 0, 0, 0, 0, 10}));
  EXPECT_EQ(book.Totals(), (ByDoor{40, 40, 0, 0, 0, 2}));
}

class XocDiaTable : public testing::Test {
 protected:
  XocDiaTable() {
    for (int seat = 0; FakePlayer * player : {&m_An, &m_Binh}) {
      player->Join("xocdia_0");
      player->Send("game.get_table_info");
      player->Send("game.player_seat", ParamObject().PutInt("seat", std::exchange(seat, 3)));
    }
  }

  static ParamObject Stake(int type, int cua, int64_t money) {
    return ParamObject().PutInt("type", type).PutInt("cua", cua).PutLong("money", money);
  }
  static bool Bet(FakePlayer& player, int type, int cua, int64_t money) {
    player.TakeAll("player_bet");
    player.Send("game.bet", Stake(type, cua, money));
    return player.Take("player_bet").GetBool("is_success");
  }
  // Each seat's result of a finished match, whose changes of money add up to nothing.
  static std::map<int, ParamObject> ResultsBySeat(const ParamObject& finish) {
    std::map<int, ParamObject> results;
    int64_t sum = 0;
    for (const ParamObject& result : finish.GetArray("list_players_result")) {
      results[result.GetInt("seat")] = result;
      sum += result.GetLong("money_change");
    }
    EXPECT_EQ(sum, 0);
    return results;
  }

  Server m_Server;
  FakePlayer m_An{m_Server, "an"};
  FakePlayer m_Binh{m_Server, "binh"};
};

TEST_F(XocDiaTable, RefusesBetsOutOfTimeOffTheChipsAboveTheBalanceAndFromTheHost) {
  m_Binh.Send("game.player_register_host");
  m_An.Send("game.player_register_host");
  EXPECT_FALSE(m_An.Take("player_register_host").GetBool("is_success"));
  EXPECT_FALSE(Bet(m_An, 1, 0, 1000));
  m_An.Await("begin_bet");
  m_An.SetBalance(4000);
  for (const int64_t money : {-1000, 1001, 5000}) EXPECT_FALSE(Bet(m_An, 1, 0, money));
  EXPECT_FALSE(Bet(m_Binh, 1, 0, 1000));
  EXPECT_TRUE(Bet(m_An, 0, 4, 1000));

  m_An.Await("ban_cua");
  m_An.Send("game.player_ban_cua", Stake(0, 4, 1000));
  EXPECT_EQ(m_An.Money(), 3000);
  m_Binh.Send("game.player_ban_cua", Stake(0, 4, 1000));
  EXPECT_EQ(m_An.Money(), 4000);
}

TEST_F(XocDiaTable, SettlementsMakeNoMoneyAndPayTheOdds) {
  for (int match = 0; match < 40; ++match) {
    if (match == 20) m_Binh.Send("game.player_register_host");
    m_An.SetBalance(1'000'000);
    m_Binh.SetBalance(300'000);
    m_An.Await("begin_bet");
    ASSERT_TRUE(Bet(m_An, 0, 3, 1000));
    if (match % 2) {
      ASSERT_TRUE(Bet(m_An, 0, 0, 100'000));
    }

    const ParamObject finish = m_An.Await("finish_match");
    const int reds = finish.GetInt("small_result");
    std::map<int, ParamObject> results = ResultsBySeat(finish);
    const std::vector<int64_t> returned = results[0].GetLongArray("list_money_return");
    const int64_t change = (1000 - returned[kThreeRed]) * (reds == 3 ? 3 : -1) +
                           (match % 2 * 100'000 - returned[kNoRed]) * (reds == 0 ? 14 : -1);
    EXPECT_EQ(m_An.Money(), 1'000'000 + change);
    EXPECT_EQ(m_Binh.Money(), 300'000 + results[3].GetLong("money_change"));
  }
}

// A capped account holds all that a balance may: as a player it cannot be paid a win, and as the host it cannot take
// what the bank wins. The host banks the whole of every door.
TEST_F(XocDiaTable, AWinThatABalanceCannotTakeGivesTheStakesThatItWouldHaveSettledBack) {
  m_Binh.Send("game.player_register_host");
  int givenBack[2] = {};
  for (int match = 0; match < 40; ++match) {
    const bool anIsCapped = match < 20;
    m_An.Await("begin_bet");
    const int64_t anBefore = anIsCapped ? kMaxBalance : 1'000'000;
    const int64_t binhBefore = anIsCapped ? 1'000'000 : kMaxBalance;
    m_An.SetBalance(anBefore);
    m_Binh.SetBalance(binhBefore);
    ASSERT_TRUE(Bet(m_An, 1, 0, 1000));

    const ParamObject finish = m_An.Await("finish_match");
    ASSERT_EQ(finish.GetInt("host_id"), 3);
    std::map<int, ParamObject> results = ResultsBySeat(finish);
    const int64_t change = results[0].GetLong("money_change");
    EXPECT_EQ(m_An.Money(), anBefore + change);
    EXPECT_EQ(m_Binh.Money(), binhBefore + results[3].GetLong("money_change"));
    const bool evenWon = finish.GetInt("big_result") == 0;
    if (anIsCapped) {
      EXPECT_EQ(change, evenWon ? 0 : -1000);
      EXPECT_EQ(results[0].GetLongArray("list_money_return")[kEven], evenWon ? 1000 : 0);
      givenBack[0] += evenWon ? 1 : 0;
    } else {
      if (evenWon) {
        EXPECT_EQ(change, 1000);
      } else {
        EXPECT_THAT(change, testing::AnyOf(0, -1000));
      }
      givenBack[1] += !evenWon && change == 0 ? 1 : 0;
    }
  }
  EXPECT_GT(givenBack[0], 0);
  EXPECT_GT(givenBack[1], 0);
}

// A loser whose balance is filled up after betting cannot have back what the bank could not cover, and is given back
// all that they staked. What they staked then funds the bank no more, and the host, who has all but nothing, must still
// pay no more than they have: every change told is the account's own, and together they make no money.
TEST_F(XocDiaTable, AHostWhoCannotCoverTheLossThatAGivenBackLoserLeavesPaysOnlyWhatTheyHave) {
  FakePlayer cuong(m_Server, "cuong");
  cuong.Join("xocdia_0");
  cuong.Send("game.get_table_info");
  cuong.Send("game.player_seat", ParamObject().PutInt("seat", 6));
  m_Binh.Send("game.player_register_host");
  for (int match = 0; match < 12; ++match) {
    m_An.Await("begin_bet");
    m_Binh.SetBalance(10'000);
    m_An.SetBalance(1'000'000);
    cuong.SetBalance(1'000'000);
    for (int chip = 0; chip < 2; ++chip) {
      ASSERT_TRUE(Bet(m_An, 1, 0, 100'000));
      ASSERT_TRUE(Bet(cuong, 1, 1, 100'000));
    }
    // Beyond what the bank can cover, so that it comes back.
    ASSERT_TRUE(Bet(cuong, 0, 4, 100'000));
    cuong.SetBalance(kMaxBalance);

    const ParamObject finish = m_An.Await("finish_match");
    std::map<int, ParamObject> results = ResultsBySeat(finish);
    EXPECT_EQ(m_An.Money(), 1'000'000 + results[0].GetLong("money_change")) << "match " << match;
    EXPECT_EQ(cuong.Money(), kMaxBalance + results[6].GetLong("money_change")) << "match " << match;
    EXPECT_EQ(m_Binh.Money(), 10'000 + results[3].GetLong("money_change")) << "match " << match;
    // Enough to stay the host.
    m_Binh.SetBalance(1'000'000);
  }
}

// The matches of Xóc Đĩa that the player's statistics count.
int CountedMatches(FakePlayer& player) {
  constexpr int kXocDiaId = 11;
  player.TakeAll("get_user_statistic");
  player.Send("game.get_user_statistic");
  const ParamObject statistics = player.Take("get_user_statistic");
  int matches = 0;
  for (const ParamObject& game : statistics.GetArray("statistic")) {
    if (game.GetInt("game_id") == kXocDiaId) matches += game.GetInt("win") + game.GetInt("lose") + game.GetInt("draw");
  }
  return matches;
}

// A host with the least that hosting takes cannot cover a large stake on four red, which all goes back: that player has
// played for nothing, and the match counts in nobody's statistics for them. A small stake stands, and counts.
TEST_F(XocDiaTable, OnlyAStakeThatStandsCountsTheMatchInTheStatistics) {
  constexpr int64_t kLeastToHost = 200'000;
  struct Match {
    int64_t stake;
    bool stands;
  };
  m_Binh.Send("game.player_register_host");
  int counted = 0;
  for (const Match match : {Match{100'000, false}, Match{1000, true}, Match{100'000, false}}) {
    m_An.Await("begin_bet");
    m_Binh.SetBalance(kLeastToHost);
    ASSERT_TRUE(Bet(m_An, 0, 4, match.stake));
    const ParamObject finish = m_An.Await("finish_match");
    // Enough to stay the host.
    m_Binh.SetBalance(kLeastToHost);
    ASSERT_EQ(finish.GetInt("host_id"), 3);
    const int64_t returned = ResultsBySeat(finish)[0].GetLongArray("list_money_return")[kFourRed];
    ASSERT_EQ(returned, match.stands ? 0 : match.stake);
    counted += match.stands ? 1 : 0;
    EXPECT_EQ(CountedMatches(m_An), counted) << "a stake of " << match.stake;
  }
}

// A door is not sold while a stake on it cannot go back to its player: it stays, and is sold once it can go back.
TEST_F(XocDiaTable, ADoorIsSoldOnlyWhenItsStakesCanGoBack) {
  m_Binh.Send("game.player_register_host");
  m_An.Await("begin_bet");
  ASSERT_TRUE(Bet(m_An, 0, 4, 1000));
  m_An.SetBalance(kMaxBalance);
  m_An.Await("ban_cua");
  m_An.TakeAll("dat_lai");
  m_Binh.Send("game.player_ban_cua", Stake(0, 4, 1000));
  EXPECT_FALSE(m_Binh.Take("player_ban_cua").GetBool("is_success"));
  EXPECT_FALSE(m_An.Has("dat_lai"));
  EXPECT_EQ(m_An.Money(), kMaxBalance);

  m_An.SetBalance(kMaxBalance - 1000);
  m_Binh.Send("game.player_ban_cua", Stake(0, 4, 1000));
  EXPECT_TRUE(m_Binh.Take("player_ban_cua").GetBool("is_success"));
  const std::vector<ParamObject> returns = m_An.TakeAll("dat_lai");
  EXPECT_EQ(std::ranges::count_if(returns, [](const ParamObject& r) { return r.GetInt("seat") == 0; }), 1);
  EXPECT_EQ(m_An.Money(), kMaxBalance);
}

// A match whose settlement cannot be stored leaves the money where it was before the first bet, the bots' included,
// although the bank has already been paid in memory when the commit fails.
TEST(XocDiaMatch, ASettlementThatCannotBeStoredLeavesTheBotsMoneyAsItWas) {
  FailingDisk disk;
  const scratch::Folder folder;
  Server server({.dataDir = folder.Path()});
  FakePlayer an(server, "an");
  an.Join("xocdia_0");
  an.Send("game.get_table_info");
  an.Send("game.player_seat", ParamObject().PutInt("seat", 0));
  an.Send("game.player_register_host");
  const auto tableMoney = [&an] {
    an.TakeAll("table_info");
    an.Send("game.get_table_info");
    const ParamObject info = an.Take("table_info");
    int64_t sum = 0;
    for (const ParamObject& seat : info.GetArray("list_players")) sum += seat.GetLong("money");
    return sum;
  };
  an.Await("begin_bet");
  const int64_t before = tableMoney();
  disk.Fill();
  an.Await("ban_cua");
  EXPECT_LT(tableMoney(), before);
  // Past the settlement, and before the seats change for the next match.
  constexpr double kSellingSeconds = 8;
  server.Advance(kSellingSeconds + 1);
  EXPECT_FALSE(an.Has("finish_match"));
  EXPECT_EQ(tableMoney(), before);
  EXPECT_EQ(an.Money(), kStartMoney);
  disk.MakeRoom();
  an.Await("begin_bet");
}

}  // namespace
}  // namespace zv::server
