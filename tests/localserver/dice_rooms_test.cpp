/*
 * Plays rounds of Tài Xỉu and Bầu Cua through fake players and checks their balances against the
 * dice that the replies report. A request is answered at once, while Await moves the server's
 * clock, so a test waits for a new round, bets, and waits again for the result. The dice are not
 * fixed, so the expected balances are worked out from each result. The last test makes a server of
 * its own for each room, on a disk that can be filled.
 */
#include <gmock/gmock.h>

#include <functional>

#include "localserver/not_stored.h"
#include "tests/localserver/failing_disk.h"
#include "tests/localserver/fake_player.h"
#include "tests/platform/scratch.h"

namespace zv::server {
namespace {

constexpr const char* kTaiXiuRoom = "Room Minigame Tai Xiu";

class DiceRooms : public testing::Test {
 protected:
  ParamObject BetTaiXiu(int64_t money, int side) {
    m_An.Send("minigame_taixiu.minigame_taixiu_bet", ParamObject().PutLong("money", money).PutInt("type", side));
    return m_An.Take("minigame_taixiu_bet");
  }
  bool BetBauCua(std::vector<int64_t> bets) {
    m_An.Send("baucua.baucua_bet", ParamObject().PutLongArray("bets", std::move(bets)));
    return m_An.Take("baucua_bet").GetBool("is_success");
  }

  // Declared before the player, who dials it when made and closes the link when destroyed.
  Server m_Server;
  FakePlayer m_An{m_Server, "an"};
};

TEST_F(DiceRooms, TaiXiuReturnsWhatTheOtherSideDoesNotCoverAndPaysTheRestAtEvenMoney) {
  constexpr int64_t kStake = 100'000'000;
  m_An.Join(kTaiXiuRoom, true);
  for (int session = 0; session < 6; ++session) {
    m_An.SetBalance(kStake);
    m_An.Await("minigame_taixiu_new_match");
    EXPECT_FALSE(BetTaiXiu(-5, 1).GetBool("is"));
    EXPECT_FALSE(BetTaiXiu(kStake + 1, 1).GetBool("is"));
    EXPECT_TRUE(BetTaiXiu(kStake - 1, 1).GetBool("is"));
    // The 1 that is left would pay for this bet, so it is refused for its side, not for lack of
    // money. The same 1 shows below that betting ends with the result.
    EXPECT_FALSE(BetTaiXiu(1, 0).GetBool("is"));
    const ParamObject result = m_An.Await("minigame_taixiu_result_match");
    EXPECT_FALSE(BetTaiXiu(1, 1).GetBool("is"));

    // The sums hold only while the other side's total is no more than the stake. With 30,000,000
    // covered, 69,999,999 comes back; big dice then leave 130,000,000, and small ones 70,000,000.
    const int64_t covered = result.GetLong("tmx");
    const bool big = result.GetInt("d1") + result.GetInt("d2") + result.GetInt("d3") >= 11;
    EXPECT_EQ(m_An.Await("minigame_taixiu_finish_match").GetLong("mr"), kStake - 1 - covered);
    EXPECT_EQ(m_An.Money(), kStake + (big ? covered : -covered));
  }
}

TEST_F(DiceRooms, BauCuaPaysByTheNumberOfHitsAndRefusesOddStakes) {
  m_An.Join("baucua_0", true);
  m_An.SetBalance(900);
  EXPECT_FALSE(BetBauCua({1000, 0, 0, 0, 0, 0}));
  // These stakes add up to 500, which the balance of 900 covers, so the refusal is for the
  // negative one. The 7 and the list of one stake could be paid for as well.
  EXPECT_FALSE(BetBauCua({1000, -500, 0, 0, 0, 0}));
  EXPECT_FALSE(BetBauCua({7, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(BetBauCua({500}));
  for (int match = 0; match < 20; ++match) {
    m_An.Await("baucua_new_match");
    m_An.SetBalance(1000);
    ASSERT_TRUE(BetBauCua({0, 0, 1000, 0, 0, 0}));
    // The whole balance is staked, so what is left is the payout alone: two hits return the stake
    // and twice as much again, 3000.
    const int64_t hits = std::ranges::count(m_An.Await("baucua_finish_match").GetIntArray("result"), 2);
    EXPECT_EQ(m_An.Money(), hits > 0 ? 1000 * (1 + hits) : 0);
  }
}

// A capped account holds all that a balance may, so none of its wins can be credited.
TEST_F(DiceRooms, BauCuaGivesTheStakeOfAWinThatCannotBeCreditedBackAndSettlesTheOthers) {
  FakePlayer binh(m_Server, "binh");
  m_An.Join("baucua_0", true);
  binh.Join("baucua_0", true);
  int wins = 0;
  for (int match = 0; match < 20; ++match) {
    m_An.Await("baucua_new_match");
    // The bet makes room for exactly 1000 below the cap, so the stake fits back but a win, at
    // least 2000 with the stake, does not.
    m_An.SetBalance(kMaxBalance);
    binh.SetBalance(1000);
    ASSERT_TRUE(BetBauCua({0, 0, 1000, 0, 0, 0}));
    binh.Send("baucua.baucua_bet", ParamObject().PutLongArray("bets", {0, 0, 1000, 0, 0, 0}));
    ASSERT_TRUE(binh.Take("baucua_bet").GetBool("is_success"));

    const ParamObject finish = m_An.Await("baucua_finish_match", 40);
    const int64_t hits = std::ranges::count(finish.GetIntArray("result"), 2);
    wins += hits > 0 ? 1 : 0;
    EXPECT_EQ(finish.GetLong("total_money_win"), hits > 0 ? 1000 : 0);
    EXPECT_EQ(m_An.Money(), hits > 0 ? kMaxBalance : kMaxBalance - 1000);
    // No time may pass here: the same settlement must already have told the second player, whose
    // win is paid in full.
    EXPECT_EQ(binh.Await("baucua_finish_match", 0).GetLong("money"), hits > 0 ? 1000 * (1 + hits) : 0);
  }
  // Twenty rounds without a hit would never have tried a win that cannot be credited.
  EXPECT_GT(wins, 0);
}

TEST_F(DiceRooms, WinningsWaitForAPlayerWhoHasGoneAndTheEmptyRoomSleeps) {
  const std::function<void(FakePlayer&)> goings[] = {
      [](FakePlayer& player) { player.Send("baucua.baucua_leave_room"); },
      [](FakePlayer& player) { player.Join(kTaiXiuRoom, true) && player.Join(std::string(kLobbyRoom)); },
      [](FakePlayer& player) { player.Disconnect(); },
  };
  for (const auto& go : goings) {
    FakePlayer binh(m_Server, "binh");
    binh.SetBalance(3000);
    binh.Join("baucua_0", true);
    binh.Send("baucua.baucua_bet", ParamObject().PutLongArray("bets", std::vector<int64_t>(6, 500)));
    go(binh);
    m_Server.Advance(60);
    EXPECT_EQ(binh.Money(), 0);
    // No timer is left once the abandoned round is over, so an empty room does not keep waking the
    // server.
    EXPECT_FALSE(m_Server.Time().SecondsToNextTimer());

    FakePlayer back(m_Server, "binh");
    back.Join("baucua_0", true);
    // Each of the six symbols holds 500, and three dice pay 500 a die plus the stake of each
    // different symbol shown: 1500 + 500 for a triple, 1500 + 1000 for a pair, 1500 + 1500
    // otherwise.
    EXPECT_THAT(back.Money(), testing::AnyOf(2000, 2500, 3000));
    back.Disconnect();
  }
}

// A bet of a dice room, and the keys of its reply.
struct DiceBet {
  const char* room;
  const char* newMatch;
  const char* command;
  const char* reply;
  ParamObject params;
  const char* flag;
  const char* text;
  const char* money;
  // What the round holds of the player's, as the reply says.
  std::function<int64_t(const ParamObject&)> own;
};

const DiceBet kDiceBets[] = {
    {kTaiXiuRoom, "minigame_taixiu_new_match", "minigame_taixiu.minigame_taixiu_bet", "minigame_taixiu_bet",
     ParamObject().PutLong("money", 1000).PutInt("type", 1), "is", "r", "mr",
     [](const ParamObject& reply) { return reply.GetLong("tmb"); }},
    {"baucua_0", "baucua_new_match", "baucua.baucua_bet", "baucua_bet",
     ParamObject().PutLongArray("bets", {0, 1000, 0, 0, 0, 0}), "is_success", "reason", "money_remain",
     [](const ParamObject& reply) { return reply.GetLongArray("bets").at(1); }},
};

// A bet that cannot be stored is refused with the balance as stored, and the round does not count it: once there is
// room, the same bet is the player's only one.
TEST(DiceRoomBets, ABetThatCannotBeStoredIsRefusedAndNotCounted) {
  for (const DiceBet& bet : kDiceBets) {
    SCOPED_TRACE(bet.room);
    // Made before the server, whose database must be opened through it, and so destroyed after it.
    FailingDisk disk;
    const scratch::Folder folder;
    Server server({.dataDir = folder.Path()});
    FakePlayer an(server, "an");
    an.Join(bet.room, true);
    an.Await(bet.newMatch);
    an.Clear();

    disk.Fill();
    testing::internal::CaptureStderr();
    an.Send(bet.command, bet.params);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("database or disk is full"));
    ASSERT_THAT(an.ReplyNames(), testing::ElementsAre(bet.reply));
    const ParamObject refused = an.Take(bet.reply);
    EXPECT_FALSE(refused.GetBool(bet.flag));
    EXPECT_EQ(refused.GetString(bet.text), kNotStored);
    EXPECT_EQ(refused.GetLong(bet.money), kStartMoney);
    EXPECT_EQ(an.Money(), kStartMoney);

    disk.MakeRoom();
    an.Send(bet.command, bet.params);
    const ParamObject accepted = an.Take(bet.reply);
    EXPECT_TRUE(accepted.GetBool(bet.flag));
    // A refused bet that the round had counted would make this 2000.
    EXPECT_EQ(bet.own(accepted), 1000);
    EXPECT_EQ(accepted.GetLong(bet.money), kStartMoney - 1000);
    EXPECT_EQ(an.Money(), kStartMoney - 1000);
  }
}

}  // namespace
}  // namespace zv::server
