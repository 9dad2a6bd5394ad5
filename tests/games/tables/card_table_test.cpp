/*
 * Plays the table screen against scripted replies: a reply is fed in, a tap made, and then the
 * texts, positions, sounds and outgoing commands are checked. The cases start as a watcher or
 * seated at 2, and that decides what a tap on a seat or on the back button does. Reading the sent
 * commands or the sounds also empties their record, so the order of these reads matters.
 */
#include "core/config/config.h"
#include "core/scene/scene_main.h"
#include "games/tables/framework/pot_bet_controller.h"
#include "tests/games/tables/scripted_table.h"

namespace zv {
namespace {

using namespace testing;

// A watcher has seat 1 on the right. Sitting at 2 turns the view by two places, so seat 3 takes
// that spot and keeps it after the player stands up.
TEST(CardTable, SittingTurnsTheViewAndStandingUpKeepsIt) {
  Driver game = WatchTable("tlmn");
  EXPECT_EQ(game.Text("GamePlayPanel/0/2"), "Bàn 1 - 2K");
  const Vec2 right = game.Find("seat_1").Position();

  game.Tap("GamePlayPanel/2/0/0");
  game.Reply("choose_seat", R"({"can_seat": 0, "des": "Hết chỗ"})");
  game.Wait(0.3);
  EXPECT_TRUE(game.Sees("Hết chỗ"));
  // Drops the command of the refused attempt, since ExpectSent wants exactly one.
  game.Sent();
  game.Tap("GamePlayPanel/2/0/2");
  ExpectSent(game, "game.choose_seat", ParamObject().PutInt("seat", 2));
  // A seat takes two steps: consent to choose_seat makes the game send player_seat by itself, and
  // the view turns after the answer to that.
  game.Reply("choose_seat", R"({"can_seat": 1})");
  ExpectSent(game, "game.player_seat", ParamObject().PutInt("seat", 2));
  game.Reply("player_seat", R"({"can_seat": 1, "seat": 2, "total_money": 8000, "host_id": 2})");
  game.Wait(0.3);
  EXPECT_EQ(game.Find("seat_2").Position(), Vec2(-510, -245));
  EXPECT_EQ(game.Find("seat_3").Position(), right);

  game.Reply("new_match");
  game.Tap("GamePlayPanel/0/4");
  ExpectSent(game, "game.ready", ParamObject().PutInt("seat", 2));
  game.Tap("GamePlayPanel/0/1");
  ExpectSent(game, "game.stand_up");
  game.Reply("player_leave", R"({"seat": 2, "reason": 4})");
  EXPECT_TRUE(game.Sees("Bạn không đủ tiền để tiếp tục chơi!"));
  EXPECT_FALSE(game.Sees("GamePlayPanel/0/4"));
  EXPECT_EQ(game.Find("seat_3").Position(), right);

  // The button that sent stand_up for a seated player now leaves the room. Other commands may
  // follow, so just the first name is compared.
  game.Tap("GamePlayPanel/0/1");
  EXPECT_EQ(game.SentNames().front(), "game.leave_room");
  EXPECT_EQ(game.State(), static_cast<int>(GameState::__LOBBY__));
}

TEST(CardTable, BeingRemovedLeadsToTheLobbyEvenWithAResultBoardDue) {
  Driver game = SitAtTable("tlmn");
  game.Reply("finish_match", R"({"game_result": []})");
  game.Reply("player_leave", R"({"seat": 2, "reason": 1})");
  game.Sounds();
  game.Wait(8, 10);
  EXPECT_EQ(game.State(), static_cast<int>(GameState::__LOBBY__));
  EXPECT_THAT(game.Sounds(), Not(Contains("Button_Click")));
}

TEST(CardTable, CountdownTicksEachSecondAndEndsWhenOnePlayerIsLeft) {
  Driver game = WatchTable("tlmn");
  game.Reply("new_match");
  game.Wait(2.5);
  EXPECT_EQ(game.Text("GamePlayPanel/0/8/0/0"), "12");
  // JoinRoom is still in the list because WatchTable, unlike SitAtTable, does not empty it. Three
  // ticks within 2.5 seconds mean that the first does not wait for a full second.
  EXPECT_THAT(game.Sounds(), ElementsAre("JoinRoom", "CountDown", "CountDown", "CountDown"));
  game.Reply("player_leave", R"({"seat": 3, "reason": 1})");
  game.Frame();
  EXPECT_FALSE(game.Sees("GamePlayPanel/0/8"));
}

TEST(CardTable, ChatCountsUnreadLinesAndInvitationsGoOnce) {
  Driver game = SitAtTable("tlmn");
  for (int i = 0; i < 2; ++i) {
    game.Reply("chat", R"({"type": 0, "user_name": "one", "nick_name": "Một", "message": "chào"})");
  }
  EXPECT_EQ(game.Text("GamePlayPanel/1/0/0/0"), "2");
  game.Tap("GamePlayPanel/1/0");
  EXPECT_TRUE(game.Sees("Một: chào"));
  game.Tap("GamePlayPanel/1/1/4");
  EXPECT_FALSE(game.Sees("GamePlayPanel/1/0/0"));

  game.Tap("GamePlayPanel/2/0/0");
  ExpectSent(game, "game.get_list_invite");
  game.Reply("get_list_invite", R"({"list_invite": [{"money": 12000, "name": "friend", "user_nick": "Bạn"}]})");
  game.Wait(0.3);
  game.Tap("GamePlayPanel/4/4/0/0/0/2");
  game.Tap("Đã Mời");
  ExpectSent(game, "game.game_invite", ParamObject().PutString("name", "friend"));
}

TEST(CardTable, StatisticsLeaveAGapForAGameWithoutAnIcon) {
  Driver game = WatchTable("tlmn");
  // Wins and losses add up to 4000000000, more than a signed 32-bit number holds.
  game.Reply("get_user_statistic", R"({"money": 12000, "user_id": 7, "nick_name": "Tôi", "user_name": "tester",
      "avatar": "", "statistic": [{"game_id": 99, "level": 1, "level_percent": 0, "win": 1, "lose": 0, "draw": 0},
      {"game_id": 10, "level": 4, "level_percent": 50, "win": 2000000000, "lose": 2000000000, "draw": 0}]})");
  game.Wait(0.3);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"12 000", "(ID: 7)", "2000000000 / 4000000000 (50%)"}));
  EXPECT_EQ(game.Find("GamePlayPanel/4/2/4/0").ChildCount(), 1);
  // The first row has no icon, so its child 0 is compared with child 1 of the second row.
  EXPECT_EQ(game.Find("GamePlayPanel/4/2/4/0/0").Position(), game.Find("GamePlayPanel/4/2/4/1/1").Position());
}

TEST(CardTable, TaiXiuResultIsLeftToItsOverlayAndAPureWinIsSilent) {
  Driver game = SitAtTable("tlmn");
  game.Reply("minigame_taixiu_finish_match", R"({"mw": 2000, "mr": 0, "ml": 0, "m": 11000})");
  game.Wait(0.3);
  EXPECT_THAT(game.Texts(), AllOf(Contains("11.000"), Not(Contains(StartsWith("Kết quả phiên")))));
  game.Reply("minigame_taixiu_finish_match", R"({"mw": 2000, "mr": 0, "ml": 500, "m": 10500})");
  game.Wait(0.3);
  EXPECT_THAT(game.Texts(), Contains(StartsWith("Kết quả phiên Tài Xỉu thắng: 2K thua: 500")));

  Config.__TURN_ON_TAI_XIU__ = true;
  game.Reply("minigame_taixiu_finish_match", R"({"mw": 0, "mr": 0, "ml": 1, "m": 1})");
  // With the flag on, the reply's 1 is not written to the seat, which keeps 10.500 from the reply
  // before.
  EXPECT_EQ(game.Text("seat_2/1"), "10.500");
}

TEST(CardTable, PotEndsOnTheLastAmount) {
  Driver game = WatchTable("tlmn");
  const Handle<PotBetController> pot = AddPot(game.Find("GamePlayPanel"), "pot");
  pot->SetMoneyPot(1000, game.Find("seat_1"));
  game.Wait(0.3);
  pot->SetMoneyPot(5000, game.Find("seat_3"));
  game.Wait(0.6);
  // The first amount is 0.9 seconds old here and the second 0.6. The empty text shows that the
  // replaced 1000 does not arrive on its own.
  EXPECT_EQ(game.Text("pot"), "");
  game.Wait(0.3);
  EXPECT_EQ(game.Text("pot"), "5K");
}

}  // namespace
}  // namespace zv
