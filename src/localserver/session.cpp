#include "localserver/session.h"

#include <algorithm>
#include <stdexcept>

#include "localserver/guarded.h"
#include "localserver/login.h"
#include "localserver/server.h"

namespace zv::server {
namespace {

constexpr std::string_view kRegisterCommand = "lobby.register";
constexpr std::string_view kNoSuchRoom = "Phòng chơi không tồn tại.";

}  // namespace

void Session::Send(std::string_view reply, ParamObject params) {
  Transmit(wire::Extension{.cmd = std::string(reply), .params = std::move(params)});
}

Account Session::Profile() const { return m_Server.Accounts().Get(m_UserId); }
std::string Session::AvatarUrl() const { return m_Server.PictureUrl(Profile().avatar); }

bool Session::Pay(int64_t money, int64_t diamond) {
  return money >= 0 && diamond >= 0 && m_Server.Accounts().ChangeBalance(m_UserId, -money, -diamond);
}

void Session::Earn(int64_t money, int64_t diamond) {
  if (money < 0 || diamond < 0 || !m_Server.Accounts().ChangeBalance(m_UserId, money, diamond)) {
    throw std::range_error("an amount cannot be credited");
  }
}

void Session::Transmit(const wire::Message& message) {
  // A settlement that fails to commit must not have told anyone of its payouts.
  if (m_Server.Db().InTransaction()) throw std::logic_error("a message is sent before what it tells is stored");
  const std::string frame = wire::EncodeFrame(message);
  // Otherwise one player's huge chat line, passed on, would cost everyone else their connection.
  if (frame.size() > wire::kHeaderBytes + wire::kMaxMessageBytes) {
    fmt::print(stderr, "server: a message too large to send was dropped\n");
    return;
  }
  m_Link->SendToClient(frame);
}

void Session::Receive(const auto& /*serversOwnMessage*/) { End(); }

void Session::Pump() {
  if (const std::string bytes = m_Link->ReceiveAtServer(); !bytes.empty()) {
    m_Decoder.Feed(bytes);
    while (!m_Ended) {
      const std::optional<wire::Message> message = m_Decoder.Next();
      if (!message) break;
      Guarded("request", [&] { std::visit([this](const auto& body) { Receive(body); }, *message); });
    }
  }
  if (m_Decoder.Failed() || m_Link->IsClosed()) End();
}

void Session::End() {
  if (std::exchange(m_Ended, true)) return;
  m_Link->Close();
  while (!m_Rooms.empty()) m_Rooms.back()->Remove(*this);
  if (IsSignedIn()) m_Server.Notify(m_Server.m_LogoutListeners, *this);
}

void Session::Receive(const wire::LoginRequest& request) {
  if (IsSignedIn()) return Transmit(kAlreadySignedIn.ToMessage());

  LoginResult result = kLoginFailed;
  Guarded("login", [&] { result = SignIn(m_Server.Accounts(), request); });
  m_Anonymous = std::holds_alternative<Anonymous>(result);
  if (m_Anonymous) return Transmit(wire::LoginAccepted{});
  if (const auto* refusal = std::get_if<LoginRefusal>(&result)) return Transmit(refusal->ToMessage());

  const Account& account = std::get<Account>(result);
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

  if (!request.stay && !m_Rooms.empty() && m_Rooms.back() != room) m_Rooms.back()->Remove(*this);
  if (!request.stay) Server::Notify(m_Server.m_MoveListeners, *this);
  Transmit(wire::JoinAccepted{room->Name()});
  room->Add(*this);
}

void Session::Receive(const wire::Extension& command) {
  if (m_Anonymous && command.cmd == kRegisterCommand)
    return Send("register", Register(m_Server.Accounts(), command.params));
  if (!IsSignedIn()) return Transmit(kNotSignedIn.ToMessage());

  const GameRoom* room = JoinedRoom(command.room);
  if (!room && !command.room.empty()) return;
  const auto& handlers = room ? room->m_Handlers : m_Server.m_Handlers;
  if (const auto handler = handlers.find(command.cmd); handler != handlers.end()) {
    Guarded(command.cmd, [&] { handler->second(*this, command.params); });
  }
}

void Session::Receive(const wire::PublicMessage& message) {
  const GameRoom* room = JoinedRoom(message.room);
  if (!room) return;
  const wire::Message relayed = wire::PublicMessage{message.room, Profile().userName, message.text, message.data};
  for (Session* member : room->Members()) member->Transmit(relayed);
}

void Session::Receive(const wire::Ping& /*ping*/) { Transmit(wire::Pong{}); }

GameRoom* Session::JoinedRoom(std::string_view name) const {
  const auto room = std::ranges::find(m_Rooms, name, &GameRoom::Name);
  return room == m_Rooms.end() ? nullptr : *room;
}

}  // namespace zv::server
