/*
 * Plays the prize wheel, first with scripted replies that fix the sector and the balance, then
 * against a local server that hands out the daily spins. A reply carries the new balance at once,
 * but the client holds it back until the wheel has stopped. Replies that cannot be shown as a turn
 * skip that wait.
 */
#include <gmock/gmock.h>

#include "core/config/config.h"
#include "localserver/server.h"
#include "tests/account/described.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

Driver OpenWheel() {
  Driver game = Driver::Scripted("lobby");
  game.Reply("get_wheel_spin_info", R"({"list_item": [10, 1500, 20000, 123456, 5, 6], "number_spin": 2})");
  return game;
}

void Win(Driver& game, int sector, int money) {
  // Doubled braces print as single ones, so sector 3 and money 777 give "item_id": 3, "money":
  // 777.
  game.Reply("spine_wheel_play",
             fmt::format(R"({{"success": true, "item_id": {}, "money": {}, "number_spin": 1}})", sector, money));
}

TEST(Wheel, TurnsToTheSectorInFourSecondsAndThenCountsThePrize) {
  Driver game = OpenWheel();
  EXPECT_THAT(game.Texts(), IsSupersetOf({"1.5K", "20K", "Lượt quay: 2"}));
  game.Tap("spin");
  Win(game, 3, 777);
  // Tapped while the wheel turns, this must send nothing, so one message is expected below.
  game.Tap("spin");
  EXPECT_THAT(SentLines(game), ElementsAre("lobby.spine_wheel_play"));
  game.Wait(3.8);
  EXPECT_EQ(Config.__MONEY__, 0);
  game.Wait(0.3);
  EXPECT_EQ(Config.__MONEY__, 777);
  // Five full turns and three sectors of 45 degrees: 5 * 360 + 3 * 45 = 1935.
  EXPECT_EQ(game.Find("wheel").Rotation(), -1935);
  const Vec2 fromHub = game.Find("Sector3").WorldPosition() - game.Find("wheel").WorldPosition();
  EXPECT_NEAR(glm::normalize(fromHub).y, 1, 0.001) << "the pointer is at the top";

  game.Wait(3.4);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"+ 123.456", "Lượt quay: 1"}));
  game.Wait(3);
  EXPECT_FALSE(game.Sees("WheelWinMoneyPanel"));
  Win(game, 0, 787);
  // The next spin starts from the same angle without its full turns: -1935 + 1800 = -135.
  EXPECT_NEAR(game.Find("wheel").Rotation(), -135, 1);

  game.Tap("close");
  game.Wait(5);
  EXPECT_EQ(Config.__MONEY__, 777) << "closing drops the spin";
}

TEST(Wheel, PrizeThatCannotBeShownOnlyAppliesTheBalance) {
  Driver game = OpenWheel();
  // The list holds six prizes, so 6 is the first index without one. The last value fits an int,
  // but 45 times it would not.
  for (const int sector : {-1, 6, 8, 2'000'000'000}) {
    Win(game, sector, sector);
    EXPECT_EQ(Config.__MONEY__, sector);
  }
  game.Wait(4.2);
  EXPECT_EQ(game.Find("wheel").Rotation(), 0);
  EXPECT_FALSE(game.Sees("WheelWinMoneyPanel"));
  game.Tap("close");
  Win(game, 1, 55);
  EXPECT_EQ(Config.__MONEY__, 55);
}

TEST(Wheel, OpensOnceADayAndSpendsTheFreeSpins) {
  Driver game = Driver::Local("lobby");
  const auto signInAgain = [&game] {
    game.Open("login");
    TapThrough(game, {"quick_login"});
  };
  signInAgain();
  EXPECT_FALSE(game.Sees("WheelPanel"));
  game.LocalServer().Advance(24 * 60 * 60);
  signInAgain();
  EXPECT_THAT(game.Texts(), Contains("Lượt quay: 3"));

  for (int spin = 0; spin < 3; ++spin) {
    game.Tap("spin");
    // Outlasts the four-second turn, so the next tap finds the wheel at rest.
    game.Wait(4.5, 20);
  }
  EXPECT_GT(Config.__MONEY__, server::kStartMoney);
  EXPECT_EQ(Config.__MONEY__, game.LocalServer().Accounts().Get(Config.__USER_ID__).money);
  TapThrough(game, {"spin"});
  EXPECT_THAT(game.Texts(), Contains("Bạn đã hết lượt quay, hẹn gặp lại vào ngày mai!"));
  EXPECT_FALSE(game.Sees("WheelPanel"));
}

}  // namespace
}  // namespace zv
