// One connected client, as the games see it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localserver/accounts.h"
#include "wire/framing.h"
#include "wire/memory_link.h"

namespace zv::server {

class GameRoom;
class Server;
class Session;

using Handler = std::function<void(Session& player, const ParamObject& params)>;

// How a request is answered when it cannot be done: its reply, made from the reason and the balances as stored. A
// request with no reply of its own has none, and is then answered with nothing.
struct RefusalForm {
  std::string reply;
  std::function<ParamObject(std::string_view reason, const Account& stored)> params;
};

// What a room or the zone does with a command. A handler that throws DatabaseError or BalanceFull has its request
// answered in its refusal form, with nothing of it done: every change it made to the database is undone with its
// transaction, and it changes its own memory only once what it tells is stored. One that throws anything else, as the
// getters of ParamObject do, has its command logged and dropped.
struct Command {
  Handler handler;
  RefusalForm refusal;
};

// Games meet only sessions that are signed in. A room may keep a pointer to one from OnJoin until OnLeave; anything
// that lasts longer keeps the user id.
class Session {
 public:
  Session(Server& server, std::shared_ptr<MemoryLink> link) : m_Server(server), m_Link(std::move(link)) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // A reply or a push, under its bare name.
  void Send(std::string_view reply, ParamObject params = {});
  // The session leaves its rooms at the next Server::Advance, never during this call.
  void Close() { m_Link->Close(); }

  int UserId() const { return m_UserId; }
  Account Profile() const;
  // The user name stands in until the player has chosen a nick.
  std::string Nick() const { return Profile().DisplayName(); }
  std::string AvatarUrl() const;
  int64_t Money() const { return Profile().money; }
  int64_t Diamond() const { return Profile().diamond; }
  // The account as stored, or as it was last read outside a transaction when the database cannot be read.
  Account Stored() const;

  // False, with nothing taken, if an amount is negative or above its balance.
  [[nodiscard]] bool Pay(int64_t money, int64_t diamond = 0);
  // Throws BalanceFull if a balance cannot take it, and std::invalid_argument if an amount is negative.
  void Earn(int64_t money, int64_t diamond = 0);

 private:
  friend class GameRoom;
  friend class Server;

  bool IsSignedIn() const { return m_UserId != 0; }
  void Transmit(const wire::Message& message);
  // Handles whatever the client has sent since the last call.
  void Pump();
  // Leaves every room and closes the link.
  void End();

  void Receive(const wire::LoginRequest& request);
  void Receive(const wire::JoinRequest& request);
  void Receive(const wire::Extension& command);
  void Receive(const wire::PublicMessage& message);
  void Receive(const wire::Ping& ping);
  void Receive(const auto& serversOwnMessage);
  GameRoom* JoinedRoom(std::string_view name) const;
  void Handle(std::string_view name, const Command& command, const ParamObject& params);

  Server& m_Server;
  std::shared_ptr<MemoryLink> m_Link;
  wire::FrameDecoder m_Decoder;
  int m_UserId = 0;
  bool m_Anonymous = false;
  bool m_Ended = false;
  mutable Account m_LastRead;
  std::vector<GameRoom*> m_Rooms;  // in the order they were joined
};

}  // namespace zv::server
