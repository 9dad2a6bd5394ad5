/*
 * Sends lobby commands from two fake players to one real local server and checks both the replies
 * and what the server then holds. Having a second player shows what must not leak from one to the
 * other: gifts, nicks and balances.
 */
#include <gmock/gmock.h>

#include "localserver/lobby/mailbox.h"
#include "localserver/lobby/profiles.h"
#include "localserver/quiz/quiz_records.h"
#include "tests/localserver/fake_player.h"

namespace zv::server {
namespace {

class LobbyServer : public testing::Test {
 protected:
  // Fits only commands answered under their own name. Reading a letter is answered as
  // "get_gift_code", so that test sends and takes by hand.
  static ParamObject Ask(FakePlayer& player, const std::string& name, const ParamObject& params = {}) {
    player.SendToZone("lobby." + name, params);
    return player.Take(name);
  }

  // Must stay above the players, which are built on it and have to be destroyed first.
  Server server;
  FakePlayer an{server, "an"};
  FakePlayer binh{server, "binh"};
};

TEST_F(LobbyServer, GiftIsCreditedOnceAndOnlyToItsOwner) {
  const ParamObject box = ParamObject().PutString("user_name", "an");
  // The box names "an", yet binh gets nothing: the sender decides whose mail is read, not the
  // parameter.
  EXPECT_THAT(Ask(binh, "get_user_message", box).GetArray("user_message"), testing::IsEmpty());
  const ParamObject letter =
      ParamObject().PutInt("id", Ask(an, "get_user_message", box).GetArray("user_message").at(0).GetInt("id"));
  for (FakePlayer* reader : {&binh, &an, &an}) reader->SendToZone("lobby.read_personal_message", letter);
  EXPECT_FALSE(binh.Take("get_gift_code").GetBool("success"));
  EXPECT_EQ(binh.Money(), kStartMoney);
  EXPECT_EQ(an.Money(), kStartMoney + kWelcomeMoney);
  EXPECT_EQ(Ask(an, "get_user_message", box).GetArray("user_message").at(0).GetInt("is_gift"), 0);
}

TEST_F(LobbyServer, NickMustBeFreeAndPlain) {
  // "BINH" differs from the taken "binh" only in case; the last nick has 22 characters.
  for (const char* nick : {"BINH", " x ", "[FF0000]Đỏ", "Một cái tên quá là dài"}) {
    EXPECT_FALSE(Ask(an, "change_nick", ParamObject().PutString("new_nick", nick)).GetBool("is_success")) << nick;
  }
  EXPECT_EQ(an.Profile().nick, "an");
}

TEST_F(LobbyServer, PasswordChangesOnlyWithTheOldOne) {
  server.Accounts().SetPassword(an.UserId(), "matkhau");
  // The wrong password goes first, since the right one changes what is stored.
  for (const std::string old : {"matkhao", "matkhau"}) {
    Ask(an, "change_pass", ParamObject().PutString("old_password", old).PutString("new_password", "moitinh"));
    EXPECT_EQ(server.Accounts().CheckPassword(an.UserId(), "moitinh"), old == "matkhau");
  }
}

TEST_F(LobbyServer, BroadcastTellsEachListenerTheirOwnBalance) {
  // One more than the fee pays for exactly one broadcast; the second is refused and reaches
  // nobody.
  an.SetBalance(kBroadcastFee + 1);
  const ParamObject message = ParamObject().PutString("message", "Chào");
  EXPECT_EQ(Ask(an, "speaker_all_server", message).GetLong("money"), 1);
  EXPECT_EQ(binh.Take("speaker_all_server").GetLong("money"), kStartMoney);
  EXPECT_FALSE(Ask(an, "speaker_all_server", message).GetBool("success"));
  EXPECT_FALSE(binh.Has("speaker_all_server"));
}

TEST_F(LobbyServer, PlayersClimbTheTopList) {
  QuizRecords(server.Db()).Update(binh.UserId(), [](QuizRecord& record) { record.totalExp = 99'000; });
  EXPECT_EQ(Ask(an, "top_mivo").GetArray("top").at(0).GetString("nick_name"), "binh");
}

}  // namespace
}  // namespace zv::server
