/*
 * Follows replies from the server into the game: how they queue, who takes them, which are
 * rejected, and what a lost or refused connection does to the screen. Most tests script a Driver,
 * feed it replies and then look at its queue, its loading mask and the shared Config. The first
 * works on a bare ResponseQueue.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/scene/scene_main.h"
#include "core/scene/slots.h"
#include "core/ui/loading.h"
#include "platform/net/memory_client.h"
#include "platform/platform.h"
#include "tools/drive/driver.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The handler reads its command after a thousand appends, so the entry must stay readable while
// the storage grows. Two entries plus 2 × 1000 appended, less the one that was taken, leave 2001.
// The appended entries are not offered to the same scan, which would otherwise never end.
TEST(ResponseQueue, HandlerMayAppendOrEmptyWhileItsEntryIsRead) {
  ResponseQueue queue;
  queue.Append("first");
  queue.Append("second", ParamObject().PutInt("n", 7));
  queue.Scan([&](std::string_view cmd, const ParamObject& params) {
    for (int i = 0; i < 1000; ++i) queue.Append("more");
    return cmd == "second" && params.GetInt("n") == 7;
  });
  EXPECT_EQ(queue.Entries().size(), 2001);
  EXPECT_EQ(queue.Entries()[1].ExtCmd, "more");

  // The entry being read is already gone when the handler claims it. Scan must then remove
  // nothing, or it would lose the fresh entry that now stands in its place.
  queue.Scan([&](std::string_view cmd, const ParamObject& /*params*/) {
    queue.Clear();
    queue.Append("fresh");
    return cmd == "first";
  });
  ASSERT_EQ(queue.Entries().size(), 1);
  EXPECT_EQ(queue.Entries()[0].ExtCmd, "fresh");
}

// Text where a number belongs rejects the whole reply, which still lifts the mask and does not
// stay in the queue. A command without a taker is no error and waits there.
TEST(Connection, BadReplyIsRejectedAndUnclaimedOnesWait) {
  Driver game = Driver::Scripted("lobby");
  game.Reply("nobody_takes_this");
  ShowWaitting(true);
  game.Reply("speaker_all_server", R"({"success": true, "nick_name": "An", "message": "chào", "money": "plenty"})");
  EXPECT_THAT(game.Rejected(), ElementsAre("speaker_all_server"));
  EXPECT_THAT(game.Queue(), ElementsAre("nobody_takes_this"));
  EXPECT_FALSE(game.Mask());
}

TEST(Connection, LossLeadsToTheLoginAndItsRepliesReachNoOtherPlayer) {
  Driver game = Driver::Scripted("lobby");
  game.Reply("nobody_takes_this");
  game.Drop();
  game.Tap("reconnect");
  game.WaitFor("Login");
  game.Tap("quick_login");
  game.Wait(1);
  EXPECT_EQ(game.State(), static_cast<int>(GameState::__LOBBY__));
  EXPECT_THAT(game.Queue(), IsEmpty());

  // Going back to the login on purpose also ends the session, but must not be reported as a lost
  // connection.
  SceneMain::Instance().BackToLogin();
  game.Wait(1);
  EXPECT_FALSE(game.Sees("DisconnectDialog"));
}

TEST(Connection, UnreachableServerIsSaidAndCanBeTriedAgain) {
  int dialled = 0;
  Driver game =
      Driver::Scripted("login", {.adjustPlatform = [&](Platform& platform) {
                         // The comma operator counts the call and then yields null, which the
                         // client reports as a refused connection.
                         platform.makeGameClient = [&] { return MakeMemoryClient([&] { return ++dialled, nullptr; }); };
                       }});
  testing::internal::CaptureStderr();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    game.Tap("quick_login");
    game.Wait(4.5);
    EXPECT_EQ(dialled, attempt);
    EXPECT_THAT(game.Texts(), Contains("Không thể kết nối đến Server vui lòng kiểm tra kết nối mạng và thử lại!"));
    EXPECT_FALSE(game.Mask() || game.Sees("DisconnectDialog"));
  }
  // One line for each failed attempt, and none for the frames in between.
  const std::string told = testing::internal::GetCapturedStderr();
  const std::string line = fmt::format("Cannot connect to the game server at {}:{}: refused\n", Config.__HOST_SERVER__,
                                       Config.__PORT_SERVER__);
  EXPECT_EQ(told, line + line);
}

// With the gate closed both replies are taken from the queue but change nothing, not even the
// balance. Once it is open the same replies set the money to 77 and give one notice, as the match
// with a total win of 0 adds none.
TEST(GlobalReplies, NoticesPassOnlyThroughTheOpenGateButAreAlwaysTaken) {
  Driver game = Driver::Scripted("lobby");
  std::vector<std::string> notices;
  Slots::Instance().addNotify = [&](const std::string& message, int /*step*/) { notices.push_back(message); };
  const auto push = [&] {
    game.Reply("minipoker_win_jackpot", R"({"nick_name": "An", "money_win_jackpot": 1234567, "bet": 1000})");
    game.Reply("baucua_finish_match", R"({"total_money_win": 0, "money": 77, "result": [0, 1, 5]})");
  };
  push();
  EXPECT_THAT(notices, IsEmpty());
  EXPECT_THAT(game.Queue(), IsEmpty());
  EXPECT_EQ(Config.__MONEY__, 0);

  Config.__OPEN_EXCHANGE_CARD__ = Config.__PASS_UPDATE__ = 1;
  Config.__IS_IP_VN__ = true;
  push();
  EXPECT_THAT(notices,
              ElementsAre("Xin Chúc mừng [00FFFDFF][An][-] đã [FF00EDFF]Nổ Hũ[-] Jackpot [ffff00ff]1.234.567[-] "
                          "game [00ff00ff]Mini Poker[-] mức cược [ffff00ff]1.000[-]"));
  EXPECT_EQ(Config.__MONEY__, 77);
}

// The first reply stores 1, 2, 3 and drops the fourth level. The second has one level and replaces
// just that one, giving 9, 2, 3. The third has an entry without a jackpot and is rejected whole,
// so its 5 is not stored either.
TEST(GlobalReplies, JackpotsKeepTheFirstThreeLevels) {
  Driver game = Driver::Scripted("lobby");
  game.Reply("slotmachine_update_jackpot",
             R"({"arr_jackpot": [{"jackpot": 1}, {"jackpot": 2}, {"jackpot": 3}, {"jackpot": 4}]})");
  game.Reply("slotmachine_update_jackpot", R"({"arr_jackpot": [{"jackpot": 9}]})");
  game.Reply("slotmachine_update_jackpot", R"({"arr_jackpot": [{"jackpot": 5}, {}]})");
  EXPECT_THAT(Config.__JACKPOT_SLOTMACHINE__, ElementsAre(9, 2, 3));
}

// The rounds share one game because the returns are counted across them: the panel stays away
// twice and comes on the third. The game id set beforehand decides which table list is requested.
TEST(Navigation, ReturnFromATableAsksForItsListAndEveryThirdReturnForARating) {
  Driver game = Driver::Scripted("lobby");
  Config.__GAME_ID__ = GameID::__BAN_CA__;
  for (const bool asks : {false, false, true}) {
    SceneMain::Instance().GotoLobby(kFromTable, false);
    EXPECT_THAT(game.SentNames(), testing::IsSupersetOf({"lobby.user_info", "lobby.get_list_table_ban_ca"}));
    EXPECT_THAT(game.Joined(), ElementsAre("The Lobby"));
    EXPECT_TRUE(game.Mask());
    game.Wait(0.5);
    EXPECT_FALSE(game.Mask());
    EXPECT_EQ(game.Sees("RatingGamePanel"), asks);
  }
}

}  // namespace
}  // namespace zv
