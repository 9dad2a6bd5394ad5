/*
 * Turns one client's bytes into game calls, and the games' replies into bytes. Pump decodes frames
 * and hands each message to the Receive overload for its type; commands go on to Handle, which
 * turns failures into refusals. Everything sent passes through Transmit, which waits for the
 * database to commit. A nonzero m_UserId marks a signed-in player, and m_Ended marks a session
 * that the server will drop.
 */
#include "localserver/session.h"

#include <algorithm>
#include <stdexcept>

#include "localserver/guarded.h"
#include "localserver/login.h"
#include "localserver/not_stored.h"
#include "localserver/server.h"

namespace zv::server {
namespace {

constexpr std::string_view kRegisterCommand = "lobby.register";
constexpr std::string_view kNoSuchRoom = "Phòng chơi không tồn tại.";

}  // namespace

void Session::Send(std::string_view reply, ParamObject params) {
  Transmit(wire::Extension{.cmd = std::string(reply), .params = std::move(params)});
}

Account Session::Profile() const {
  Account account = m_Server.Accounts().Get(m_UserId);
  // What a transaction has read may yet be undone.
  if (!m_Server.Db().InTransaction()) m_LastRead = account;
  return account;
}

// Handle builds refusals from this just after the database may have failed, so a failed read must
// not throw again. Before any successful read the fallback is a default Account.
Account Session::Stored() const try { return Profile(); } catch (const DatabaseError&) {
  return m_LastRead;
}

std::string Session::AvatarUrl() const { return m_Server.PictureUrl(Profile().avatar); }

// The signs are checked before negating: a payment of -50 would otherwise credit 50.
bool Session::Pay(int64_t money, int64_t diamond) {
  return money >= 0 && diamond >= 0 && m_Server.Accounts().ChangeBalance(m_UserId, -money, -diamond);
}

void Session::Earn(int64_t money, int64_t diamond) {
  if (money < 0 || diamond < 0) throw std::invalid_argument("a credit cannot be negative");
  if (!m_Server.Accounts().ChangeBalance(m_UserId, money, diamond)) throw BalanceFull();
}

// The frame is encoded at once but sent later, so it shows the message as it was at the call. The
// queued send holds the link itself and does not need the session to be alive.
void Session::Transmit(const wire::Message& message) {
  std::string frame = wire::EncodeFrame(message);
  // Otherwise one player's huge chat line, passed on, would cost everyone else their connection.
  if (frame.size() > wire::kHeaderBytes + wire::kMaxMessageBytes) {
    fmt::print(stderr, "server: a message too large to send was dropped\n");
    return;
  }
  // A reply tells only what is stored: what a transaction has to say goes out once it commits, and never if it fails.
  m_Server.Db().AfterCommit([link = m_Link, frame = std::move(frame)] { link->SendToClient(frame); });
}

// Overload resolution picks this template only for message types without a Receive of their own. A
// new client message needs its own overload, or sending it ends the session.
void Session::Receive(const auto& /*serversOwnMessage*/) { End(); }

void Session::Pump() {
  if (const std::string bytes = m_Link->ReceiveAtServer(); !bytes.empty()) {
    m_Decoder.Feed(bytes);
    // A message can end the session, and the frames behind it must then stay unhandled.
    while (!m_Ended) {
      const std::optional<wire::Message> message = m_Decoder.Next();
      if (!message) break;
      Guarded("request", [&] { std::visit([this](const auto& body) { Receive(body); }, *message); });
    }
  }
  // Checked last, so whatever arrived before the link closed is still handled. This is also where
  // a game's Close takes effect.
  if (m_Decoder.Failed() || m_Link->IsClosed()) End();
}

// The flag is set first, so a call made again from a room or listener returns at once. m_UserId is
// kept, which lets logout listeners see who left. The loop relies on Remove taking the room out of
// m_Rooms.
void Session::End() {
  if (std::exchange(m_Ended, true)) return;
  m_Link->Close();
  while (!m_Rooms.empty()) m_Rooms.back()->Remove(*this);
  if (IsSignedIn()) m_Server.Notify(m_Server.m_LogoutListeners, *this);
}

void Session::Receive(const wire::LoginRequest& request) {
  if (IsSignedIn()) return Transmit(kAlreadySignedIn.ToMessage());

  // Starting from a failure means there is still an answer to send if SignIn yields no result.
  LoginResult result = kLoginFailed;
  Guarded("login", [&] { result = SignIn(m_Server.Accounts(), request); });
  // An anonymous visitor is accepted but keeps user id 0, so registering is the only command open
  // to it. It may still log in later on the same connection.
  m_Anonymous = std::holds_alternative<Anonymous>(result);
  if (m_Anonymous) return Transmit(wire::LoginAccepted{});
  if (const auto* refusal = std::get_if<LoginRefusal>(&result)) return Transmit(refusal->ToMessage());

  const Account& account = std::get<Account>(result);
  // The earlier session leaves its rooms and runs its logout listeners before this one takes the
  // id, so two live sessions never share a user.
  if (Session* earlier = m_Server.FindSession(account.id)) earlier->End();
  m_UserId = account.id;
  Transmit(wire::LoginAccepted{account.userName});
  m_Server.Notify(m_Server.m_LoginListeners, *this);
}

void Session::Receive(const wire::JoinRequest& request) {
  if (!IsSignedIn()) return Transmit(wire::JoinRefused{std::string(kNotSignedIn.text)});
  GameRoom* room = m_Server.FindRoom(request.room);
  if (!room) return Transmit(wire::JoinRefused{std::string(kNoSuchRoom)});
  if (!room->Contains(*this)) {
    if (std::optional<std::string> refusal = room->Refusal(*this)) return Transmit(wire::JoinRefused{*refusal});
  }

  // Only the room joined last is left. With the lobby and then a table joined, moving to another
  // table leaves the first table and keeps the lobby; joining the last room again leaves nothing.
  if (!request.stay && !m_Rooms.empty() && m_Rooms.back() != room) m_Rooms.back()->Remove(*this);
  if (!request.stay) Server::Notify(m_Server.m_MoveListeners, *this);
  // Sent before Add, so that anything the room sends on joining comes after the acceptance.
  Transmit(wire::JoinAccepted{room->Name()});
  room->Add(*this);
}

void Session::Receive(const wire::Extension& command) {
  if (m_Anonymous && command.cmd == kRegisterCommand) {
    // One static command serves all sessions, so its handler captures nothing and works on the
    // visitor it is given.
    static const Command registration{[](Session& visitor, const ParamObject& params) {
                                        visitor.Send("register", Register(visitor.m_Server.Accounts(), params));
                                      },
                                      {"register", [](std::string_view reason, const Account& /*stored*/) {
                                         return ParamObject().PutBool("is_success", false).PutString("reason", reason);
                                       }}};
    return Handle(command.cmd, registration, command.params);
  }
  if (!IsSignedIn()) return Transmit(kNotSignedIn.ToMessage());

  const GameRoom* room = JoinedRoom(command.room);
  // An empty room name means a zone command. A named room that the player has not joined gets no
  // answer, and neither does an unknown command.
  if (!room && !command.room.empty()) return;
  const auto& commands = room ? room->m_Commands : m_Server.m_Commands;
  if (const auto known = commands.find(command.cmd); known != commands.end()) {
    Handle(command.cmd, known->second, command.params);
  }
}

// The one place where a request that fails is answered.
void Session::Handle(std::string_view name, const Command& command, const ParamObject& params) {
  std::string_view reason;
  try {
    // Success returns here, so the code after the try block runs only for the two failures that
    // have a refusal.
    return command.handler(*this, params);
  } catch (const DatabaseError& error) {
    reason = NotStored(m_Server.Db(), name, error);
  } catch (const BalanceFull&) {
    reason = kBalanceFull;
  } catch (const std::exception& error) {
    return fmt::print(stderr, "server: {}: {}\n", name, error.what());
  }
  const RefusalForm& refusal = command.refusal;
  if (!refusal.reply.empty()) Guarded(name, [&] { Send(refusal.reply, refusal.params(reason, Stored())); });
}

void Session::Receive(const wire::PublicMessage& message) {
  const GameRoom* room = JoinedRoom(message.room);
  if (!room) return;
  // The sender's name is read from the account, not taken from the client's message.
  const wire::Message relayed = wire::PublicMessage{message.room, Profile().userName, message.text, message.data};
  for (Session* member : room->Members()) member->Transmit(relayed);
}

void Session::Receive(const wire::Ping& /*ping*/) { Transmit(wire::Pong{}); }

GameRoom* Session::JoinedRoom(std::string_view name) const {
  const auto room = std::ranges::find(m_Rooms, name, &GameRoom::Name);
  return room == m_Rooms.end() ? nullptr : *room;
}

// An empty key leaves its field out, while the reason is always put in. The balances are passed in
// at each refusal, so the form itself can be built once, when the command is registered.
RefusalForm Refuse(std::string reply, RefusalKeys keys) {
  return {std::move(reply), [keys](std::string_view reason, const Account& stored) {
            ParamObject params;
            if (!keys.flag.empty()) params.PutBool(keys.flag, false);
            if (!keys.intFlag.empty()) params.PutInt(keys.intFlag, 0);
            if (!keys.money.empty()) params.PutLong(keys.money, stored.money);
            if (!keys.diamond.empty()) params.PutLong(keys.diamond, stored.diamond);
            return params.PutString(keys.text, reason);
          }};
}

}  // namespace zv::server
