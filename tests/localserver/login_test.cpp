/*
 * Drives a Server through FakePlayer connections to check who may sign in and what a connection
 * may do before and after that. A login carries a type, a name, a password and a parameter object,
 * and either succeeds or leaves a refusal with the player that asked. The fixture gives each test
 * a fresh server; accounts come from Register, from the first quick or provider login, or from a
 * FakePlayer made with a name.
 */
#include <gmock/gmock.h>

#include "tests/localserver/fake_player.h"

namespace zv::server {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

ParamObject Device(std::string_view id) { return ParamObject().PutString("imei", id); }

class Login : public testing::Test {
 protected:
  // Uses a connection of its own: a login with an empty name opens no account but lets the visitor
  // send lobby.register. The reply is returned for refusals as well, so callers check is_success
  // themselves.
  ParamObject Register(std::string_view name, std::string_view password) {
    FakePlayer visitor(m_Server);
    EXPECT_TRUE(visitor.Login(LoginType::kNormal, ""));
    visitor.SendToZone("lobby.register", ParamObject().PutString("user_name", name).PutString("password", password));
    return visitor.Take("register");
  }

  Server m_Server;
};

TEST_F(Login, RegisteredAccountOpensWithItsPasswordOnly) {
  const ParamObject reply = Register("nguyenan", "mật khẩu");
  EXPECT_TRUE(reply.GetBool("is_success"));
  EXPECT_EQ(reply.GetString("user_name"), "nguyenan");

  FakePlayer player(m_Server);
  // The same letters without their accents are another password.
  EXPECT_FALSE(player.Login(LoginType::kNormal, "nguyenan", "mat khau"));
  EXPECT_THAT(player.Refusal(), MatchesRegex(R"(<<\{"ec":"wrong_password","em":"[^"]+"\}>>)"));
  EXPECT_FALSE(player.Login(LoginType::kNormal, "nobody", "mật khẩu"));
  // With an empty password no login type opens the account, not even the quick one with a device
  // id, since the account was registered with a password.
  for (const LoginType type : {LoginType::kNormal, LoginType::kSocial, LoginType::kQuick, LoginType::kApple}) {
    EXPECT_FALSE(player.Login(type, "nguyenan", "", Device("phone"))) << static_cast<int>(type);
  }

  // Names are matched without regard to case, and the player is told the name as it was
  // registered.
  ASSERT_TRUE(player.Login(LoginType::kNormal, "NguyenAn", "mật khẩu"));
  EXPECT_EQ(player.UserName(), "nguyenan");
  EXPECT_EQ(player.Profile().nick, "");
  EXPECT_EQ(player.Money(), 1'000'000);
  EXPECT_EQ(player.Diamond(), 100'000);
}

TEST_F(Login, RegistrationRefusesTakenAndMalformedNamesAndShortPasswords) {
  Register("nguyenan", "secret1");
  // In order: a taken name in other case, a name of 5 letters, one of 21, one with characters that
  // names may not have, and a password of 5 characters. That last one takes 7 bytes in UTF-8, so a
  // length counted in bytes would let it pass for longer than it is.
  const std::pair<const char*, const char*> cases[] = {{"NGUYENAN", "secret2"},
                                                       {"short", "secret2"},
                                                       {"abcdefghijklmnopqrstu", "secret2"},
                                                       {"a'; DROP --", "secret2"},
                                                       {"tranbinh", "ngắn!"}};
  for (const auto& [name, password] : cases) {
    const ParamObject reply = Register(name, password);
    EXPECT_FALSE(reply.GetBool("is_success")) << name;
    EXPECT_NE(reply.GetString("reason"), "");
  }
  // One account in the list shows that the refused attempts left none behind.
  EXPECT_EQ(m_Server.Accounts().Richest(10).size(), 1u);
  EXPECT_TRUE(FakePlayer(m_Server).Login(LoginType::kNormal, "nguyenan", "secret1"));
}

TEST_F(Login, QuickAccountBelongsToItsDevice) {
  FakePlayer first(m_Server);
  ASSERT_TRUE(first.Login(LoginType::kQuick, "", "", Device("phone")));
  const std::string name = first.UserName();

  // The device id decides which account opens. The remembered name may be right, empty or unknown
  // to this server, and the result is the same account.
  for (const std::string& remembered : {name, std::string(), std::string("from another server")}) {
    FakePlayer again(m_Server);
    ASSERT_TRUE(again.Login(LoginType::kQuick, remembered, "", Device("phone")));
    EXPECT_EQ(again.UserName(), name);
  }

  FakePlayer thief(m_Server);
  // A name that belongs to another device is refused instead of being ignored like an unknown one,
  // and an empty device id matches nothing.
  EXPECT_FALSE(thief.Login(LoginType::kQuick, name, "", Device("tablet")));
  EXPECT_FALSE(thief.Login(LoginType::kQuick, name, "", Device("")));
  EXPECT_FALSE(thief.Login(LoginType::kSocial, name));
  EXPECT_FALSE(thief.Login(LoginType::kNormal, name));
  ASSERT_TRUE(thief.Login(LoginType::kQuick, "", "", Device("tablet")));
  EXPECT_NE(thief.UserName(), name);

  // Setting a password turns the quick account into a normal one: its device no longer opens it,
  // and name and password do.
  m_Server.Accounts().SetPassword(first.UserId(), "secret1");
  EXPECT_FALSE(FakePlayer(m_Server).Login(LoginType::kQuick, name, "", Device("phone")));
  EXPECT_TRUE(FakePlayer(m_Server).Login(LoginType::kNormal, name, "secret1"));
}

TEST_F(Login, ProviderAccountTakesTheProfileNameUnlessItIsTaken) {
  const ParamObject profile = ParamObject().PutString("fb_name", "Lê Hoa");
  FakePlayer social(m_Server);
  ASSERT_TRUE(social.Login(LoginType::kSocial, "100200300", "", profile));
  EXPECT_EQ(social.Profile().nick, "Lê Hoa");

  FakePlayer apple(m_Server);
  // The id already belongs to the social account, and a login of another provider type may not
  // open it.
  EXPECT_FALSE(apple.Login(LoginType::kApple, "100200300", "", profile));
  ASSERT_TRUE(apple.Login(LoginType::kApple, "000123.abc", "", profile));
  // The nick is held by the social player, so the login succeeds with no nick instead of failing.
  EXPECT_EQ(apple.Profile().nick, "");
}

TEST_F(Login, MalformedRequestsAreRefused) {
  FakePlayer player(m_Server);
  EXPECT_FALSE(player.Request(wire::LoginRequest{.zone = "another zone"}));
  EXPECT_FALSE(
      player.Request(wire::LoginRequest{.zone = std::string(kZone), .data = ParamObject().PutString("type", "2")}));
  EXPECT_FALSE(player.Login(static_cast<LoginType>(4), "someone"));
  EXPECT_FALSE(player.Login(LoginType::kSocial, ""));
  // None of the refused requests may leave a session behind.
  EXPECT_THAT(m_Server.Sessions(), IsEmpty());
}

TEST_F(Login, NothingButRegistrationWorksWithoutAnAccount) {
  m_Server.On("test.secret", [](Session& player, const ParamObject&) { player.Send("secret"); });
  FakePlayer stranger(m_Server);
  FakePlayer anonymous(m_Server);
  ASSERT_TRUE(anonymous.Login(LoginType::kNormal, ""));

  // The stranger has not logged in at all, so even the registration that an anonymous login may
  // send gets no reply.
  stranger.SendToZone("lobby.register",
                      ParamObject().PutString("user_name", "nguyenan").PutString("password", "secret1"));
  // Sent before the checks below, so the empty reply lists also show that broadcasts pass by both
  // connections.
  m_Server.Broadcast("news");
  for (FakePlayer* player : {&stranger, &anonymous}) {
    player->SendToZone("test.secret");
    EXPECT_THAT(player->Refusal(), HasSubstr("not_signed_in"));
    EXPECT_FALSE(player->Join(std::string(kLobbyRoom)));
    EXPECT_THAT(player->ReplyNames(), IsEmpty());
  }
}

TEST_F(Login, SecondLoginEndsTheFirstSession) {
  std::vector<std::string> seen;
  m_Server.OnLogin([&](Session&) { seen.emplace_back("in"); });
  m_Server.OnLogout([&](Session&) { seen.emplace_back("out"); });
  FakePlayer first(m_Server, "an");
  ASSERT_TRUE(first.Join(std::string(kLobbyRoom)));

  FakePlayer second(m_Server, "an");
  EXPECT_FALSE(first.IsConnected());
  EXPECT_TRUE(m_Server.FindRoom(kLobbyRoom)->IsEmpty());
  EXPECT_FALSE(second.Login(LoginType::kSocial, "binh")) << "a session keeps its account";
  // The first session's logout runs before the second one's login, so handlers never see the
  // account in two sessions. The refused login as binh adds no entry.
  EXPECT_THAT(seen, testing::ElementsAre("in", "out", "in"));
  // The handlers hold seen by reference and the server outlives this test body, so the last
  // session ends while the vector still exists.
  second.Disconnect();
}

}  // namespace
}  // namespace zv::server
