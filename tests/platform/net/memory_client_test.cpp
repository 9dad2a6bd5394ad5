/*
 * Drives the in-memory client from both ends of one link: the test calls the client as a game
 * would, and reads or writes encoded frames as the server. It checks the order of requests, what
 * is still delivered when either side closes, and how a refused dial is reported.
 */
#include "platform/net/memory_client.h"

#include <gtest/gtest.h>

#include "tests/platform/net/event_reader.h"
#include "wire/framing.h"

namespace zv {
namespace {

using Type = NetEvent::Type;

// The test is the server, at the link's other end.
class MemoryClient : public testing::Test {
 protected:
  void Say(const wire::Message& message) { m_Link->SendToClient(wire::EncodeFrame(message)); }

  std::shared_ptr<MemoryLink> m_Link = std::make_shared<MemoryLink>();
  // The function reads m_Link when it is called, not now, so a test can still replace the link
  // before connecting.
  EventReader m_Client{MakeMemoryClient([this] { return m_Link; })};
  const ParamObject m_Params = ParamObject().PutInt("seat", 2);
};

TEST_F(MemoryClient, SendsRequestsInOrderOnceConnected) {
  // Sent before the connection exists, this must be dropped and not queued: the bytes expected
  // below do not contain it.
  m_Client->SendExtension("too.early", {}, {}, false);
  ASSERT_TRUE(m_Client.Connect());
  m_Client->Login("zone", "an", "secret", m_Params);
  m_Client->JoinRoom("table", "", true);
  m_Client->SendExtension("game.fight", m_Params, {"table"}, true);
  m_Client->SendPublicMessage("chào", m_Params, {"table"});

  EXPECT_EQ(m_Link->ReceiveAtServer(), wire::EncodeFrame(wire::LoginRequest{"zone", "an", "secret", m_Params}) +
                                           wire::EncodeFrame(wire::JoinRequest{"table", "", true}) +
                                           wire::EncodeFrame(wire::Extension{"game.fight", "table", m_Params}) +
                                           wire::EncodeFrame(wire::PublicMessage{"table", "", "chào", m_Params}));
}

TEST_F(MemoryClient, DeliversEverythingSentBeforeTheServerClosed) {
  ASSERT_TRUE(m_Client.Connect());
  Say(wire::LoginRefused{"no"});
  Say(wire::JoinRefused{"full"});
  Say(wire::Extension{"fight", "", m_Params});
  Say(wire::PublicMessage{"table", "binh", "chào", m_Params});
  // Closing right after the four frames must not overtake them; the loss is reported last.
  m_Link->Close();

  EXPECT_EQ(m_Client.Next(Type::kLoginError).errorMessage, "no");
  EXPECT_EQ(m_Client.Next(Type::kJoinRoomError).errorMessage, "full");
  const NetEvent reply = m_Client.Next(Type::kExtensionResponse);
  EXPECT_EQ(reply.cmd, "fight");
  EXPECT_EQ(reply.params, m_Params);
  const NetEvent chat = m_Client.Next(Type::kPublicMessage);
  EXPECT_EQ(std::tie(chat.room.name, chat.sender, chat.message, chat.data),
            std::tuple("table", "binh", "chào", m_Params));
  // The call is itself the check, since any other type of event throws.
  m_Client.Next(Type::kConnectionLost);
  EXPECT_TRUE(m_Client.IsQuiet());
}

TEST_F(MemoryClient, DisconnectDropsWaitingRepliesAndEndsInOneEvent) {
  ASSERT_TRUE(m_Client.Connect());
  // This frame is never taken before the disconnect, and must not turn up after it.
  Say(wire::Extension{"mail"});
  m_Client->Disconnect();
  m_Client->Disconnect();

  m_Client.Next(Type::kConnectionLost);
  EXPECT_TRUE(m_Client.IsQuiet());
  EXPECT_TRUE(m_Link->IsClosed());
}

TEST_F(MemoryClient, RefusedDialIsAFailedConnection) {
  // A null link stands for a dial that was refused.
  m_Link = nullptr;
  EXPECT_FALSE(m_Client.Connect());
  EXPECT_TRUE(m_Client.IsQuiet());
  // Disconnecting is still answered with an event, even though no connection was made.
  m_Client->Disconnect();
  m_Client.Next(Type::kConnectionLost);
}

}  // namespace
}  // namespace zv
