/*
 * Exercises rooms through Parlour, a small GameRoom that seats two, takes bets and logs who joins
 * and leaves. The fixture puts three parlours on one server, all writing to one log, and signs in
 * two players. Tests send requests as these players, then compare the log, the replies and the
 * balances. The last test builds its own server, because it destroys it while a player is still
 * seated.
 */
#include <gmock/gmock.h>

#include "tests/localserver/fake_player.h"

namespace zv::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A room for two that writes down who comes and goes.
class Parlour : public GameRoom {
 public:
  Parlour(Server& server, std::string name, std::vector<std::string>& log)
      : GameRoom(server, std::move(name)), m_Log(log) {
    On("parlour.bet", &Parlour::OnBet);
    On("parlour.leave", [this](Session& player, const ParamObject&) { Remove(player); });
  }

 private:
  std::optional<std::string> Refusal(const Session&) override {
    // Not consulted for a player who is already a member, who may join a full room again.
    if (Members().size() == 2) return "full";
    return std::nullopt;
  }
  void OnJoin(Session& player) override { m_Log.push_back(player.Nick() + " joins " + Name()); }
  void OnLeave(Session& player) override { m_Log.push_back(player.Nick() + " leaves " + Name()); }

  void OnBet(Session& player, const ParamObject& params) {
    // Pay comes first and decides: an amount that is negative or above the balance is not taken,
    // and nobody hears of the bet.
    if (player.Pay(params.GetLong("money"))) Broadcast("bet", params);
  }

  // Owned by the test and written to in OnLeave, so it has to outlive the server and its rooms.
  std::vector<std::string>& m_Log;
};

ParamObject Bet(int64_t money) { return ParamObject().PutLong("money", money); }

class Rooms : public testing::Test {
 protected:
  Rooms() {
    for (const char* name : {"red", "jade", "gold"}) m_Server.Add<Parlour>(name, m_Log);
  }

  // Declared before the server so that it is destroyed after it: rooms still log players leaving
  // while the server stops.
  std::vector<std::string> m_Log;
  Server m_Server;
  FakePlayer m_An{m_Server, "an"};
  FakePlayer m_Binh{m_Server, "binh"};
};

TEST_F(Rooms, JoiningLeavesOnlyTheRoomJoinedLastAndDisconnectingLeavesAll) {
  EXPECT_TRUE(m_An.Join("red"));
  // Joining a room again succeeds but logs nothing.
  EXPECT_TRUE(m_An.Join("red"));
  // With true the player stays in the earlier room, so An is now in red and jade. The next join
  // leaves only jade, and disconnecting leaves the rest from the latest to the earliest: gold,
  // then red.
  EXPECT_TRUE(m_An.Join("jade", true));
  EXPECT_TRUE(m_An.Join("gold"));
  m_An.Disconnect();
  EXPECT_THAT(m_Log, ElementsAre("an joins red", "an joins jade", "an leaves jade", "an joins gold", "an leaves gold",
                                 "an leaves red"));
}

TEST_F(Rooms, RefusedJoinMovesNobody) {
  FakePlayer chi(m_Server, "chi");
  m_An.Join("red");
  m_Binh.Join("red");
  chi.Join("jade");

  EXPECT_FALSE(chi.Join("nowhere"));
  EXPECT_FALSE(chi.Join("red"));
  EXPECT_EQ(chi.Refusal(), "full");
  // A refused join must not cost the place already held, so chi is still in jade.
  EXPECT_TRUE(m_Server.FindRoom("jade")->FindMember(chi.UserId()));
  EXPECT_TRUE(m_An.Join("red")) << "a member needs no free place";
}

TEST_F(Rooms, CommandsAndChatReachOnlyRoomsThatThePlayerIsIn) {
  m_An.Join("red");
  m_Binh.Join("red");
  m_Binh.Send("parlour.bet", Bet(100));
  // The sender named here is false. The room must deliver the message under the name of the
  // account that sent it, binh.
  m_Binh.Request(wire::PublicMessage{.room = "red", .sender = "an", .text = "chào"});
  m_Binh.Send("parlour.leave");
  // Binh has left, so a bet sent to the room, one sent to the zone and a chat message all go
  // nowhere. Only the bets of 100 and 400 are heard, and Binh hears only the first.
  m_Binh.Send("parlour.bet", Bet(200));
  m_Binh.SendToZone("parlour.bet", Bet(300));
  m_Binh.Request(wire::PublicMessage{.room = "red", .text = "vẫn đây"});
  m_An.Send("parlour.bet", Bet(400));

  EXPECT_THAT(m_An.TakeAll("bet"), ElementsAre(Bet(100), Bet(400)));
  EXPECT_THAT(m_Binh.TakeAll("bet"), ElementsAre(Bet(100)));
  EXPECT_THAT(m_An.PublicMessages(), ElementsAre(wire::PublicMessage{"red", "binh", "chào"}));
}

TEST_F(Rooms, BadCommandCostsNothingAndIsLoggedWithoutItsValues) {
  m_An.Join("red");
  testing::internal::CaptureStderr();
  m_An.Send("parlour.bet", ParamObject().PutString("money", "secret"));
  // The line names the command and the key but not the value, which could be something private.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "server: parlour.bet: \"money\" has the wrong type\n");
  m_An.Send("parlour.bet", Bet(-1));
  // One more than the balance is refused, while the whole balance, below, is accepted and leaves
  // 0.
  m_An.Send("parlour.bet", Bet(kStartMoney + 1));
  EXPECT_THAT(m_An.TakeAll("bet"), IsEmpty());

  m_An.Send("parlour.bet", Bet(kStartMoney));
  EXPECT_EQ(m_An.Money(), 0);
}

TEST_F(Rooms, OnePlayersBadFramesCostNobodyElseTheConnection) {
  m_An.Join("red");
  m_Binh.Join("red");
  // It fits a frame until the server adds the sender.
  constexpr size_t kOverhead = 15;
  EXPECT_TRUE(
      m_Binh.Request(wire::PublicMessage{.room = "red", .text = std::string(wire::kMaxMessageBytes - kOverhead, 'a')}));
  EXPECT_FALSE(m_Binh.Request(wire::LoginAccepted{"an"}));

  // The second frame is one that a server sends, not a player. It ends Binh's connection, which
  // also takes him out of the room, while An stays connected.
  EXPECT_EQ(m_Log.back(), "binh leaves red");
  EXPECT_THAT(m_An.PublicMessages(), IsEmpty());
  EXPECT_TRUE(m_An.IsConnected());
}

TEST(StoppingServer, LetsRoomsSettleWithTheirPlayers) {
  std::vector<std::string> log;
  auto server = std::make_unique<Server>();
  server->Add<Parlour>("red", log);
  FakePlayer an(*server, "an");
  an.Join("red");
  // The player is still in the room and its object outlives the server. The log was declared
  // first, so the leave written during destruction has somewhere to go.
  server.reset();
  EXPECT_THAT(log, ElementsAre("an joins red", "an leaves red"));
}

}  // namespace
}  // namespace zv::server
