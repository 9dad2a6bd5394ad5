/*
 * Covers signing in, registering and the ways both can fail. LoginSpy replaces the network client
 * where the exact request matters; elsewhere a local server judges the names and passwords, or the
 * test scripts the reply. Many checks ask whether the form can still be tapped, because a wait
 * that is never ended would leave the player stuck behind the mask. Names and passwords are kept
 * in the preferences between sign-ins, so the order of steps within a test matters.
 */
#include <gmock/gmock.h>

#include "account/login/login_error_str.h"
#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/scene/scene_main.h"
#include "platform/net/memory_client.h"
#include "platform/platform.h"
#include "tests/account/described.h"

namespace zv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// A server that notes each login request and accepts it.
class LoginSpy final : public GameClient {
 public:
  explicit LoginSpy(std::vector<std::string>& logins) : m_Logins(logins) {}

  // Nothing is answered at once: the event is queued and reaches the game when it next takes
  // events.
  void Connect(const ServerAddress&) override { m_Events.push_back({.success = true}); }
  // Replaces the whole queue, so events from before the disconnect are never delivered.
  void Disconnect() override { m_Events = {{.type = NetEvent::Type::kConnectionLost}}; }
  void Login(std::string_view, std::string_view name, std::string_view password, const ParamObject& data) override {
    m_Logins.push_back(fmt::format("{}/{} {}", name, password, Described(data)));
    m_Events.push_back({.type = NetEvent::Type::kLogin, .user = "from-server"});
  }
  // Requests made after the sign-in are swallowed, so the lobby opens without any reply.
  void JoinRoom(std::string_view, std::string_view, bool) override {}
  void SendExtension(std::string_view, const ParamObject&, const Room&, bool) override {}
  void SendPublicMessage(std::string_view, const ParamObject&, const Room&) override {}
  // Hands the events over and leaves the queue empty, so each is seen once.
  std::vector<NetEvent> TakeEvents() override { return std::exchange(m_Events, {}); }

 private:
  // Belongs to the test, so the notes outlast any one client and clients made later add to the
  // same list.
  std::vector<std::string>& m_Logins;
  std::vector<NetEvent> m_Events;
};

void Register(Driver& game, std::string_view name, std::string_view password, std::string_view again) {
  // After a refusal the register form is still open and this button is gone, so repeated calls go
  // straight to the fields.
  if (game.Sees("open_register")) game.Tap("open_register");
  game.Fill("new_user_name", name);
  game.Fill("new_password", password);
  game.Fill("new_password_again", again);
  game.Tap("register");
  game.Wait(0.5);
}

void LogIn(Driver& game, std::string_view name, std::string_view password) {
  game.Fill("user_name", name);
  game.Fill("password", password);
  TapThrough(game, {"login"});
}

TEST(Login, EachWaySendsItsOwnRequestAndStoresWhatTheNextStartNeeds) {
  // Declared before the driver, whose clients write to it, so that it is destroyed after them.
  std::vector<std::string> logins;
  Driver game = Driver::Scripted("login", {.adjustPlatform = [&](Platform& platform) {
                                   platform.makeGameClient = [&] { return std::make_unique<LoginSpy>(logins); };
                                 }});
  // Takes the part of the request that differs, up to the common tail, and checks it key by key in
  // order. It empties the notes and reopens the login, so every call sees just one sign-in and
  // leaves the next a fresh form.
  const auto expectLogin = [&](std::string_view start, int type, const char* storedKey) {
    const std::string request =
        fmt::format(R"({} platform="android" type={} partner_id=1 imei="Android_virtual-device" )"
                    R"(version_code="2021-09-26 00:00:00" payment_gateway="mivon")",
                    start, type);
    EXPECT_THAT(std::exchange(logins, {}), ElementsAre(request));
    EXPECT_EQ(Prefs().GetString(storedKey), "from-server");
    EXPECT_EQ(Prefs().GetInt("login_type", -1), type);
    EXPECT_TRUE(game.Sees("LobbyPanel"));
    game.Open("login");
  };

  // The blanks around the name must arrive untouched, both as the login name and as "account".
  LogIn(game, " lan ", "bí mật");
  expectLogin(R"( lan /bí mật account=" lan " password="bí mật")", 0, "user_name");
  TapThrough(game, {"quick_login"});
  expectLogin(R"(/ account="" password="")", 2, "user_name_quick");
  // The first quick login had no name to offer. This one sends the name the server gave back then,
  // read from "user_name_quick".
  TapThrough(game, {"quick_login"});
  expectLogin(R"(from-server/ account="" password="")", 2, "user_name_quick");

  const char* social = R"(thu-nghiem-1001/ account="thu-nghiem-1001" fb_name="Bạn Thử Nghiệm" password="")";
  TapThrough(game, {"login_facebook", "trial_confirm"});
  expectLogin(social, 1, "user_name_fb");
  EXPECT_THAT(Prefs().GetString("avatar_fb"), testing::EndsWith("/thu-nghiem-1001/picture?type=large"));
  TapThrough(game, {"login_apple", "trial_confirm"});
  expectLogin(R"(thu-nghiem-2001/ account="thu-nghiem-2001" fb_name="Táo Thử Nghiệm" password="")", 3,
              "user_name_apple");
  // The social account is remembered, so there is no sheet this time.
  TapThrough(game, {"login_facebook"});
  expectLogin(social, 1, "user_name_fb");
}

TEST(Login, WhatGoesWrongIsSaidAndLeavesTheFormUsable) {
  Driver game = Driver::Local("login");
  // Matches only the start of the message, as some go on with details, and makes sure that the
  // form is not left blocked.
  const auto expectToast = [&](const std::string& start) {
    EXPECT_THAT(game.Texts(), Contains(StartsWith(start)));
    EXPECT_TRUE(game.CanTap("login")) << start;
  };
  TapThrough(game, {"login"});
  expectToast("Vui lòng nhập tên tài khoản!");
  game.Fill("user_name", "hocon99");
  TapThrough(game, {"login"});
  expectToast("Vui lòng nhập mật khẩu!");
  // Both fields are filled in now, so this refusal comes from the server, which has no such
  // account yet.
  LogIn(game, "hocon99", "matkhau");
  expectToast("Tên tài khoản hoặc mật khẩu không đúng!");
  TapThrough(game, {"login_facebook", "trial_cancel"});
  expectToast("Bạn chưa đăng nhập Facebook");
  TapThrough(game, {"login_apple", "trial_cancel"});
  expectToast("Sign in with Apple failed: Canceled ");
  TapThrough(game, {"login_apple", "trial_fail"});
  expectToast("Sign in with Apple failed: Failed ");
  TapThrough(game, {"guest_mail"});
  expectToast("Bạn chưa đăng nhập tài khoản!");
}

TEST(Login, UnreachableServerEndsTheWait) {
  Driver game = Driver::Local("login", {.adjustPlatform = [](Platform& platform) {
                                // A connector that returns null stands for a server that cannot be
                                // reached.
                                platform.makeGameClient = [] { return MakeMemoryClient([] { return nullptr; }); };
                              }});
  TapThrough(game, {"quick_login"});
  EXPECT_THAT(game.Texts(), Contains(StartsWith("Không thể kết nối đến Server")));
  EXPECT_TRUE(game.CanTap("login"));
}

TEST(Login, RefusalIsReadOnlyFromAJsonObjectBetweenTheMarks) {
  // Reading stops at the first ">>", so the second one does no harm.
  EXPECT_EQ(LoginErrorStr::FromRefusal(R"(no <<{"ec":"7","em":"Sai"}>> >>)").em, "Sai");
  // In the fourth text a ">>" comes ahead of "<<", and that alone spoils it. The others have no
  // marks, no closing mark, nothing between them, no object, broken JSON or an "em" that is not a
  // text. All give an empty message instead of an error.
  for (const char* text :
       {"", "Sai", "<<>>", R"(>> <<{"em":"Sai"}>>)", R"(<<{"em":"Sai"})", "<<[1]>>", "<<{em>>", R"(<<{"em":3}>>)"}) {
    EXPECT_EQ(LoginErrorStr::FromRefusal(text).em, "") << text;
  }
}

TEST(Login, RegistrationChecksItsFormAndThenSignsIn) {
  Driver game = Driver::Local("login");
  // "hocon" has 5 characters, one too few. The next two forms fail on the repeat and on a
  // 3-character password, all without a command being sent.
  Register(game, "hocon", "matkhau", "matkhau");
  EXPECT_THAT(game.Texts(), Contains("Độ dài tên đăng nhập phải từ 6 đến 20 ký tự !"));
  Register(game, "hocon99", "matkhau", "matkhao");
  EXPECT_THAT(game.Texts(), Contains("Nhập lại mật khẩu chưa chính xác!"));
  Register(game, "hocon99", "mật", "mật");
  EXPECT_THAT(game.Texts(), Contains("Độ dài mật khẩu phải có ít nhất 6 ký tự !"));
  EXPECT_THAT(game.Sent(), IsEmpty());

  Register(game, "hocon99", "matkhau", "matkhau");
  EXPECT_FALSE(game.Sees("Login"));
  EXPECT_EQ(Config.__USER_NAME__, "hocon99");

  game.Open("login");
  // The name now exists, so the same form that has just worked is refused by the server.
  Register(game, "hocon99", "matkhau", "matkhau");
  EXPECT_THAT(game.Texts(), Contains("Tên đăng nhập đã có người sử dụng!"));
  EXPECT_TRUE(game.CanTap("register"));
}

TEST(Login, SecondTapDuringARefusedRegistrationLeavesNoMask) {
  Driver game = Driver::Scripted("login");
  // This password has exactly the 6 characters required, so the request goes out and the client
  // waits for a reply.
  Register(game, "nguyenan", "bí mật", "bí mật");
  // A tap during the wait must not put up a second mask, because the single refusal below has to
  // clear everything.
  game.Tap("register");
  game.Reply("register", R"({"is_success": false, "reason": "Tên đã có"})");
  EXPECT_THAT(game.Texts(), Contains("Tên đã có"));
  EXPECT_FALSE(game.Mask());
}

TEST(Login, NextPlayerNeverSeesTheLastOnesProfile) {
  Driver game = Driver::Local("lobby");
  const std::string lastNick = game.Text("my_nick");
  SceneMain::Instance().GotoLobby(kFromQuiz, false);
  EXPECT_EQ(game.Text("my_nick"), lastNick);

  game.Open("login");
  TapThrough(game, {"login_apple"});
  // A plain tap and WaitUntil stop as soon as the lobby appears. TapThrough would wait longer, and
  // the new player's own profile could arrive and hide a leftover one.
  game.Tap("trial_confirm");
  game.WaitUntil([&] { return game.Sees("LobbyPanel"); });
  EXPECT_EQ(game.Text("my_nick"), "");
  EXPECT_EQ(game.Text("gold"), "0");
}

TEST(Login, PasswordIsFilledInOnlyWhileTheTickIsOn) {
  Driver game = Driver::Local("login");
  Register(game, "hocon99", "matkhau", "matkhau");
  game.Open("login");
  // Nothing is typed here: the sign-in works because the password was filled in. The tick is taken
  // off just before it, so the next visit finds the field empty.
  TapThrough(game, {"remember", "login"});
  EXPECT_TRUE(game.Sees("LobbyPanel"));

  game.Open("login");
  TapThrough(game, {"login"});
  EXPECT_THAT(game.Texts(), Contains("Vui lòng nhập mật khẩu!"));
}

TEST(Login, RefusalAfterTheSignInLeadsBackThroughTheDialog) {
  Driver game = Driver::Scripted("lobby");
  // Calls the handler directly, since the player is already in the lobby and no ordinary login
  // would be refused there.
  Connector::Instance().OnLoginErrorCallback({.type = NetEvent::Type::kLoginError});
  game.Frame();
  game.Tap("reconnect");
  game.Wait(0.5);
  EXPECT_TRUE(game.Sees("Login"));
}

}  // namespace
}  // namespace zv
