/*
 * Walks through the lobby and its boards by tapping, filling in forms and reading the texts on
 * screen. Scripted drivers let a test choose each server reply, even a malformed one, and inspect
 * the commands sent, while local ones run against a server whose accounts can be compared with the
 * client's state. Settings go through the stored preferences and the lobby's profile through the
 * global Config, so several tests set or read these directly.
 */
#include <gmock/gmock.h>

#include "core/config/config.h"
#include "core/config/game_id.h"
#include "core/scene/scene_main.h"
#include "core/scene/slots.h"
#include "localserver/lobby/mailbox.h"
#include "localserver/lobby/profiles.h"
#include "platform/device/virtual_device.h"
#include "platform/platform.h"
#include "tests/account/described.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr std::string_view kUserInfo = R"({"is_active": 1, "money": 1250000, "diamond": 340, "nick_name": "Hổ Con",
    "avatar": "", "user_id": 42, "money_per_speaker_all_server": 5000})";

// Enters the lobby the way a finished game does, then gives it time to settle before the test
// looks.
void ReturnFrom(Driver& game, int type) {
  SceneMain::Instance().GotoLobby(type, false);
  game.Wait(0.3);
}

TEST(Lobby, TileThatIsNotOpenYetOnlySaysSo) {
  Driver game = Driver::Scripted("lobby");
  TapThrough(game, {"Poker"});
  EXPECT_THAT(game.Texts(), Contains("Comming soon!"));
  EXPECT_THAT(game.Sent(), IsEmpty());
  EXPECT_THAT(game.Joined(), IsEmpty());
}

TEST(Lobby, UserInfoFillsTheProfileUnlessItIsBadOrEndsTheSession) {
  Driver game = Driver::Scripted("lobby");
  game.Reply("user_info", kUserInfo);
  EXPECT_THAT(game.Texts(), IsSupersetOf({"Hổ Con", "ID: 42", "1.250.000", "340"}));
  EXPECT_THAT(game.SentNames(), ElementsAre("lobby.get_gift_info"));
  TapThrough(game, {"open_diamonds"});
  // The repeated "40.000" is deliberate: IsSupersetOf pairs each expected item with a text of its
  // own, so two such labels must be on screen.
  EXPECT_THAT(game.Texts(), IsSupersetOf({"4.000", "40.000", "40.000"}));

  // This reply lacks "diamond". It must be turned down as a whole, so the money and nick it does
  // carry leave the earlier values standing.
  game.Reply("user_info", R"({"is_active": 1, "money": 1, "nick_name": "Khác", "avatar": "", "user_id": 1,
      "money_per_speaker_all_server": 0})");
  EXPECT_THAT(game.Rejected(), ElementsAre("user_info"));
  EXPECT_EQ(Config.__MONEY__, 1'250'000);
  EXPECT_EQ(Config.__NICK_NAME__, "Hổ Con");

  // An inactive account needs no other keys: the reply is enough to bring up the dialog that ends
  // the session.
  game.Reply("user_info", R"({"is_active": 0})");
  game.WaitFor("DisconnectDialog", 1);
}

TEST(Lobby, TopListIsAskedForOnceAndNumbersThePlacesAfterTheMedals) {
  Driver game = Driver::Scripted("lobby");
  ParamObject row;
  row.PutString("nick_name", "Lan").PutString("avatar", "").PutInt("level", 7);
  row.PutInt("arena_win_1", 30).PutInt("arena_win_2", 20).PutInt("arena_win_3", 10);
  game.Reply("top_mivo", ParamObject().PutArray("top", ParamArray(5, row)));
  ReturnFrom(game, kFromQuiz);
  // No second "lobby.top_mivo" goes out on the way back, so the rows below come from the list
  // received earlier.
  EXPECT_THAT(game.SentNames(), ElementsAre("lobby.user_info"));
  EXPECT_THAT(game.Texts(), IsSupersetOf({"Lv.7", "30", "20", "10", "4", "5"}));
  // Contains compares whole texts, so "30" does not count as "3". The first three places carry no
  // number of their own.
  EXPECT_THAT(game.Texts(), Not(Contains("3")));
}

TEST(Lobby, FormsAreCheckedBeforeAnythingIsSent) {
  Driver game = Driver::Scripted("lobby");
  TapThrough(game, {"open_settings", "edit_password"});
  // Each row also breaks a later rule or stops at its own, which fixes the order of the checks.
  // "mậtkh" is 5 characters but 7 bytes, so it is refused only if the length is counted in
  // characters.
  const std::array<const char*, 4> refused[] = {{"", "1", "2", "Bạn chưa nhập mật khẩu hiện tại!"},
                                                {"cu", "mậtkh", "2", "Độ dài mật khẩu phải có ít nhất 6 ký tự !"},
                                                {"cu", "matkhau", "matkhao", "Nhập lại mật khẩu chưa chính xác!"}};
  for (const auto& [old, fresh, again, toast] : refused) {
    game.Fill("old_password", old);
    game.Fill("new_password", fresh);
    game.Fill("new_password_again", again);
    TapThrough(game, {"change_password"});
    EXPECT_THAT(game.Texts(), Contains(toast));
  }
  // The other two fields still hold "cu" and "matkhau" from the last refused row, so mending the
  // repeat makes the form valid.
  game.Fill("new_password_again", "matkhau");
  TapThrough(game, {"change_password", "open_settings", "edit_phone"});
  game.Fill("phone", "091234567");
  TapThrough(game,
             {"register_phone", "close", "open_broadcast", "send_broadcast", "close", "open_nick", "change_nick"});
  // The 9-digit phone number, the empty broadcast and the empty nick were all stopped in the
  // client, leaving the password change as the one command.
  EXPECT_THAT(SentLines(game), ElementsAre(R"(lobby.change_pass old_password="cu" new_password="matkhau")"));
}

TEST(Lobby, AfterATableItIsUsableAndBackTakesTwoTaps) {
  Driver game = Driver::Local("lobby");
  // Stores the key that tapping a star stores, so this player counts as having rated already.
  Prefs().SetInt("rating_game", 1);
  // The rules open on the game last played, which is why "Sâm Lốc" shows before any tab is tapped.
  Config.__GAME_ID__ = GameID::__SAM__;
  ReturnFrom(game, kFromTable);
  EXPECT_FALSE(game.Mask());
  EXPECT_TRUE(game.CanTap("mivo_solo"));
  TapThrough(game, {"open_rules"});
  EXPECT_THAT(game.Texts(), Contains("Sâm Lốc"));
  TapThrough(game, {"tab_poker"});
  EXPECT_THAT(game.Texts(), Not(Contains("Sâm Lốc")));

  // The first "back" leaves the lobby in place; only the second one, soon after, goes to the
  // login.
  TapThrough(game, {"close", "back"});
  EXPECT_TRUE(game.Sees("LobbyPanel"));
  TapThrough(game, {"back"});
  EXPECT_TRUE(game.Sees("Login"));
}

TEST(Lobby, NewPlayerChoosesANickOpensTheGiftAndSpendsGold) {
  Driver game = Driver::Local("login");
  TapThrough(game, {"quick_login"});
  game.WaitFor("nick_board", 1);
  game.Fill("new_nick", "Hổ Con");
  TapThrough(game, {"change_nick"});
  Slots::Instance().wheel.Destroy();
  EXPECT_EQ(game.Text("my_nick"), "Hổ Con");

  EXPECT_EQ(game.Text("mail_badge"), "1");
  // The letter is tapped by its title. Opening it credits the gift and takes the badge away.
  TapThrough(game, {"open_mail", "Chào mừng bạn đến với Zevaro!", "close"});
  EXPECT_FALSE(game.Sees("mail_badge"));
  EXPECT_EQ(game.Text("gold"), "1.050.000");

  TapThrough(game, {"open_diamonds", "2", "1"});
  EXPECT_THAT(game.Texts(), Contains("Bạn không đủ Vàng để đổi gói này!"));
  TapThrough(game, {"close", "open_broadcast"});
  game.Fill("broadcast_text", "Chào cả nhà");
  TapThrough(game, {"send_broadcast", "close"});
  EXPECT_THAT(game.Texts(), Contains("[Hổ Con]: Chào cả nhà"));

  const server::Account account = game.LocalServer().Accounts().Get(Config.__USER_ID__);
  // The gold stood at 1.050.000 after the gift. Ending at the welcome money less the fee means
  // that the diamonds bought took all the rest, and that the refused package cost nothing.
  EXPECT_EQ(account.money, server::kWelcomeMoney - server::kBroadcastFee);
  EXPECT_EQ(Config.__MONEY__, account.money);
  EXPECT_EQ(Config.__DIAMOND__, account.diamond);
  EXPECT_THAT(game.Rejected(), IsEmpty());
}

TEST(Settings, ChoicesAreStoredAndAnUnknownHostIsReplaced) {
  Driver game = Driver::Scripted("lobby");
  Prefs().SetString("mc_mivo", "nobody_");
  TapThrough(game, {"open_settings"});
  EXPECT_EQ(Prefs().GetString("mc_mivo"), "hkn_");
  TapThrough(game, {"sound", "music", "choose_host", "yn_"});
  EXPECT_EQ(game.Text("host_name"), "Yến Nhi");
  EXPECT_EQ(Prefs().GetString("mc_mivo"), "yn_");
  // The default of 1 makes a missing key fail here, so the 0 must really have been stored.
  EXPECT_EQ(Prefs().GetInt("sound", 1), 0);
  EXPECT_EQ(Prefs().GetInt("music", 1), 0);
  // Drops the sounds heard so far, so the lobby tune below can only come from switching the music
  // on again.
  game.Sounds();
  TapThrough(game, {"music"});
  EXPECT_THAT(game.Sounds(), Contains("mivo_bg_lobby"));
}

TEST(Rating, StarsLeadToTheStoreOrToSupportAndThenToThanks) {
  // Five stars open the store, three open nothing, and two open a mail to support that carries the
  // game and device ids.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"5", {"https://store.zevaro.example/store/apps/details?id=vn.zevaro.game"}},
      {"3", {}},
      {"2",
       {"mailto:support@zevaro.example?subject=Support&body=Game%20ID%3A%200%20DeviceID%3A%20Android_virtual-device"}}};
  for (const auto& [star, opened] : cases) {
    Driver game = Driver::Scripted("lobby");
    CreatePanel("RatingGamePanel");
    game.Tap(star);
    EXPECT_EQ(game.GetDevice().opened, opened);
    // Checked before the wait: the rating is stored at the tap, not when the board goes away.
    EXPECT_TRUE(Prefs().Has("rating_game"));
    game.Wait(1.3);
    EXPECT_THAT(game.Texts(), Contains("Cảm ơn bạn đã đánh giá về game, chúc bạn chơi game vui vẻ!"));
    EXPECT_FALSE(game.Sees("RatingGamePanel"));
  }
}

TEST(Ticker, NoticesCrossInTurnEachAsOftenAsItSays) {
  Driver game = Driver::Scripted("lobby");
  Slots::Instance().addNotify("Một", 2);
  // Even the lowest int still gives one pass.
  Slots::Instance().addNotify("Hai", std::numeric_limits<int>::min());
  // A pass of so short a text takes about 5.6 s.
  for (const char* notice : {"Một", "Một", "Hai"}) {
    // Each round lasts 5.9 s, a little longer than a pass, so the looks at 3, 8.9 and 14.8 s fall
    // inside the first, second and third pass.
    game.Wait(3, 20);
    EXPECT_THAT(game.Texts(), Contains(notice));
    game.Wait(2.9, 20);
  }
  game.Wait(1, 20);
  EXPECT_FALSE(game.Sees("NotifyServerPanel"));
}

TEST(Mail, OnlyTheFirstOpeningCountsAndOnlyPersonalMailIsReported) {
  Driver game = Driver::Scripted("lobby");
  game.Reply("new_message", R"({"number_not_read": 3})");
  TapThrough(game, {"open_mail"});
  game.Reply("get_user_message", R"({"user_message": [
      {"id": 71, "title": "Mới", "content": "Thư một", "gen_date": 0, "is_read": 0, "is_gift": 0},
      {"id": 72, "title": "Quà", "content": "Thư hai", "gen_date": 0, "is_read": 1, "is_gift": 1}]})");
  TapThrough(game, {"71"});
  EXPECT_THAT(game.Texts(), Contains("Thư một"));
  // Opening 71 again changes nothing, but 72 counts although it is marked as read, since it holds
  // a gift. The badge thus goes from 3 to 1.
  TapThrough(game, {"close_message", "71", "close_message", "72", "tab_system"});
  EXPECT_EQ(game.Text("mail_badge"), "1");

  game.Reply("get_admin_message",
             R"({"admin_message": [{"id": 9, "title": "Tin", "content": "Chung", "gen_date": 0, "is_read": 0}]})");
  TapThrough(game, {"Tin", "close_message"});
  EXPECT_TRUE(game.Sees("system_mail"));
  EXPECT_FALSE(game.Sees("mail_badge"));
  // Letter 9 lowers the badge like the others, but no command reports it as read.
  EXPECT_THAT(SentLines(game),
              ElementsAre(R"(lobby.get_user_message user_name="tester")", "lobby.read_personal_message id=71",
                          "lobby.read_personal_message id=72", "lobby.get_admin_message"));
}

TEST(Mail, SaysWhenAMailCameOnTheTwentyFourHourClock) {
  // POSIX zone strings count westwards, so "ICT-7" is seven hours ahead of UTC. The timestamp is
  // 09:06:40 UTC, which has to show as 16:06:40; a twelve-hour clock would give 04.
  setenv("TZ", "ICT-7", 1);
  tzset();
  Driver game = Driver::Scripted("lobby");
  TapThrough(game, {"open_mail"});
  game.Reply("get_user_message", R"({"user_message": [
      {"id": 71, "title": "Mới", "content": "Thư một", "gen_date": 1798535200000, "is_read": 0, "is_gift": 0}]})");
  EXPECT_THAT(game.Texts(), Contains("2026-12-29 16:06:40"));
}

}  // namespace
}  // namespace zv
