/*
 * Plays the dice game panel, first against hand-written server messages and last against the local
 * server. AtTheTable() opens a session and Throw() delivers its dice; the tests then move the
 * clock past the shake, about two seconds, to see the result. A settlement may arrive during the
 * shake and is held back until the sum shows. Balances are taken from the messages, so the
 * scripted amounts need not add up from one message to the next.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/config/config.h"
#include "localserver/server.h"
#include "tools/drive/driver.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* kSum = "TaiXiuPanel/0/2/7/0";
constexpr const char* kBowl = "TaiXiuPanel/0/2/5";
constexpr const char* kFirstResult = "TaiXiuPanel/0/3/0";

// With betting false the session opens in its pause. fmt writes the bool as true or false, which
// is valid JSON, and the doubled braces come out as single ones.
Driver AtTheTable(bool betting = true) {
  Driver game = Driver::Scripted("taixiu");
  game.Reply("minigame_taixiu_get_table_info",
             fmt::format(R"({{"im":7,"tut":3,"tux":4,"tmbt":0,"tmbx":0,"tmt":5000,"tmx":6000,"imp":{},"tr":75,
                              "m":90000,"hs":[]}})",
                         betting));
  return game;
}

// The other two dice are fixed at 4, so the sum is die + 8: 3 gives 11, the lowest sum for Tài,
// and 2 gives 10, the highest for Xỉu.
void Throw(Driver& game, int die) {
  game.Reply("minigame_taixiu_result_match",
             fmt::format(R"({{"tut":3,"tux":4,"tmt":5000,"tmx":6000,"d1":{},"d2":4,"d3":4}})", die));
}

TEST(TaiXiu, ChipsAddUpToOneBetAndItLocksTheOtherSideForTheSession) {
  Driver game = AtTheTable();
  // The table info gave 75 seconds and the clock already reads one less.
  EXPECT_THAT(game.Texts(), IsSupersetOf({"#7", "(3)", "6.000", "01:14"}));
  // The first ok has no chips behind it and must send nothing, as the single command below
  // confirms. The chips then add up: 1.000 + 1.000 + 1.000.000.
  for (const char* button : {"Đặt Xỉu", "ok", "Đặt Xỉu", "bet1K", "bet1K", "bet1M"}) game.Tap(button);
  EXPECT_EQ(game.Text("TaiXiuPanel/0/1/3/0"), "1.002.000");
  game.Tap("ok");
  const std::vector<SentCommand> sent = game.Sent();
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_EQ(sent[0].params, ParamObject().PutLong("money", 1'002'000).PutInt("type", 0));

  // The 17 cannot be worked out from the stake, which shows that the balance is copied from mr.
  game.Reply("minigame_taixiu_bet", R"({"is":true,"tmb":1002000,"mr":17,"t":0})");
  EXPECT_EQ(Config.__MONEY__, 17);
  game.Tap("Đặt Tài");
  game.Wait(0.1);
  EXPECT_THAT(game.Texts(), Contains("Không được đặt cả 2 cửa trong cùng 1 phiên chơi!"));
  EXPECT_FALSE(game.Sees("ok"));
  // A new session lifts the lock on the other side.
  game.Reply("minigame_taixiu_new_match", R"({"t":20,"im":8})");
  game.Tap("Đặt Tài");
  EXPECT_TRUE(game.Sees("ok"));
}

TEST(TaiXiu, StripSaysItIsEmptyUntilItsFirstResult) {
  Driver game = AtTheTable();
  EXPECT_THAT(game.Texts(), Contains("Chưa có phiên nào."));
  Throw(game, 3);
  game.Wait(2.2);
  EXPECT_TRUE(game.Sees(kFirstResult));
  EXPECT_THAT(game.Texts(), Not(Contains("Chưa có phiên nào.")));
}

TEST(TaiXiu, ResultShowsAfterTheShakeWithTheSettlementAndClosingWaitsForIt) {
  Driver game = AtTheTable();
  Throw(game, 3);
  // Of the 80.000 staked 50.000 is returned, so 30.000 stays in play and the win of 60.000 is
  // twice that.
  game.Reply("minigame_taixiu_finish_match", R"({"tmb":80000,"bt":1,"mw":60000,"mr":50000,"ml":0,"m":120000})");
  game.Tap("close_taixiu");
  // 1.8 s is still within the shake: the sum is hidden and the tap on close has sent nothing. At
  // 2.1 s the result is out.
  game.Wait(1.8);
  EXPECT_THAT(game.Sent(), IsEmpty());
  EXPECT_FALSE(game.Sees(kSum));
  game.Wait(0.3);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"11", "+ 60.000", "30.000", "Trả lại 50.000 từ cửa Tài"}));
  EXPECT_EQ(game.SpriteName(kFirstResult), "taixiu/icon_tai");
  EXPECT_EQ(Config.__MONEY__, 120'000);
  game.Wait(7.3);
  EXPECT_THAT(game.Texts(), Not(Contains("+ 60.000")));
  EXPECT_EQ(game.Find("TaiXiuPanel/0/0/0").Alpha(), 1);
  game.Tap("close_taixiu");
  // The button was tapped twice, yet exactly one leave command has gone out.
  EXPECT_THAT(game.SentNames(), ElementsAre("minigame_taixiu.minigame_taixiu_leave_room"));
}

TEST(TaiXiu, ALossWithNothingReturnedNeedsNoStakeOrSide) {
  Driver game = AtTheTable();
  Throw(game, 1);
  // The message leaves out tmb and bt, and must still be accepted.
  game.Reply("minigame_taixiu_finish_match", R"({"mw":0,"mr":0,"ml":5000,"m":85000})");
  game.Wait(2.2, 10);
  EXPECT_THAT(game.Texts(), Contains("- 5.000"));
  EXPECT_EQ(Config.__MONEY__, 85'000);
}

TEST(TaiXiu, SqueezeEndsOnceByDraggingWaitingOrSwitchingItOff) {
  const std::function<void(Driver&)> endings[] = {
      [](Driver& game) {
        game.Drag({0, 30}, {290, 30});
      },
      [](Driver& game) { game.Wait(7); },
      [](Driver& game) { game.Tap("squeeze"); },
  };
  for (const auto& end : endings) {
    Driver game = AtTheTable();
    game.Tap("squeeze");
    Throw(game, 2);
    // Without the squeeze the sum would be visible by now; here the bowl still covers the dice.
    game.Wait(2.2);
    EXPECT_TRUE(game.Sees(kBowl));
    EXPECT_FALSE(game.Sees(kSum));
    end(game);
    EXPECT_TRUE(game.Sees(kSum));
    EXPECT_FALSE(game.Sees(kBowl));
    // Runs on past the time at which waiting alone would have ended the squeeze. A second ending
    // would add a second icon to the strip, which is checked below.
    game.Wait(8, 10);
    EXPECT_EQ(game.SpriteName(kFirstResult), "taixiu/icon_xiu");
    EXPECT_FALSE(game.Sees("TaiXiuPanel/0/3/1"));
  }
}

TEST(TaiXiu, PauseRefusesBetsAndAnImpossibleDieIsRejected) {
  Driver game = AtTheTable(false);
  EXPECT_TRUE(game.Sees("TaiXiuPanel/0/2/10"));
  game.Tap("Đặt Tài");
  game.Wait(0.1);
  EXPECT_THAT(game.Texts(), Contains("Vui lòng đợi phiên chơi mới!"));
  // A die has no 7, so the whole message is rejected.
  Throw(game, 7);
  EXPECT_THAT(game.Rejected(), ElementsAre("minigame_taixiu_result_match"));
}

TEST(TaiXiu, PlaysASessionAgainstTheLocalServerAndFindsItInTheLog) {
  Driver game = Driver::Local("taixiu");
  game.Wait(0.5);
  const int64_t before = Config.__MONEY__;
  for (const char* button : {"bet_tai", "bet5K", "ok"}) game.Tap(button);
  game.Wait(24, 10);
  game.WaitFor(kSum);
  // The dice are random here, so the expected balance and log entry are derived from the sum on
  // screen.
  const bool won = std::stoi(game.Text(kSum)) >= 11;
  EXPECT_EQ(Config.__MONEY__, before + (won ? 5000 : -5000));
  EXPECT_EQ(Config.__MONEY__, game.LocalServer().Sessions().front()->Money());

  game.Tap("taixiu_log");
  game.Wait(0.5);
  EXPECT_EQ(game.Text("TaiXiuPanel/0/9/0/0/0/4"), "5K");
  // The log shows what was paid out, stake included: 10K for a won 5K, 0 for a lost one.
  EXPECT_EQ(game.Text("TaiXiuPanel/0/9/0/0/0/6"), won ? "10K" : "0");
  game.Tap("close");
  game.Wait(0.3);
  game.Tap("close_taixiu");
  game.Wait(0.6);
  EXPECT_FALSE(game.Find("TaiXiuPanel"));
  EXPECT_THAT(game.Rejected(), IsEmpty());
}

}  // namespace
}  // namespace zv
