// A player for the server's tests: speaks the real frames over a memory link, and keeps what comes back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "localserver/accounts.h"
#include "localserver/login.h"
#include "localserver/server.h"
#include "wire/framing.h"
#include "wire/memory_link.h"
#include "wire/message.h"
#include "wire/param_object.h"

namespace zv::server {

// Each request is handled before its call returns, without the server's clock moving.
class FakePlayer {
 public:
  // Connected, and not signed in.
  explicit FakePlayer(Server& server) : m_Server(server), m_Link(server.Dial()) {}

  // Signed in to the account whose user name and nick are `name`, which is made if it is new.
  FakePlayer(Server& server, const std::string& name) : FakePlayer(server) {
    if (!Login(LoginType::kSocial, name, "", ParamObject().PutString("fb_name", name))) {
      throw std::runtime_error("login refused: " + m_Refusal);
    }
  }

  FakePlayer(FakePlayer&&) = default;
  ~FakePlayer() {
    if (m_Link) m_Link->Close();
  }

  bool Login(LoginType type, const std::string& name, const std::string& password = "", ParamObject data = {}) {
    data.PutInt("type", static_cast<int>(type));
    return Request(wire::LoginRequest{std::string(kZone), name, password, std::move(data)});
  }

  bool Join(const std::string& room, bool stay = false) { return Request(wire::JoinRequest{room, "", stay}); }

  // To the room joined last.
  void Send(const std::string& cmd, const ParamObject& params = {}) { SendTo(m_Room, cmd, params); }
  void SendToZone(const std::string& cmd, const ParamObject& params = {}) { SendTo("", cmd, params); }
  void SendTo(const std::string& room, const std::string& cmd, const ParamObject& params = {}) {
    Request(wire::Extension{cmd, room, params});
  }

  // False if the server refused it; Refusal then has the text.
  bool Request(const wire::Message& message) {
    m_Refusal.clear();
    m_Link->SendToServer(wire::EncodeFrame(message));
    m_Server.Advance(0);
    Collect();
    return m_Refusal.empty() && IsConnected();
  }

  void Disconnect() {
    m_Link->Close();
    m_Server.Advance(0);
  }

  // The replies not taken yet, oldest first.
  std::vector<wire::Extension>& Replies() {
    Collect();
    return m_Replies;
  }

  std::vector<std::string> ReplyNames() {
    std::vector<std::string> names;
    for (const wire::Extension& reply : Replies()) names.push_back(reply.cmd);
    return names;
  }

  bool Has(const std::string& reply) { return std::ranges::count(Replies(), reply, &wire::Extension::cmd) > 0; }

  // Removes and returns the oldest reply of that name.
  std::optional<ParamObject> TryTake(const std::string& reply) {
    const auto found = std::ranges::find(Replies(), reply, &wire::Extension::cmd);
    if (found == m_Replies.end()) return std::nullopt;
    ParamObject params = std::move(found->params);
    m_Replies.erase(found);
    return params;
  }

  // Throws, which fails the test, if there is none.
  ParamObject Take(const std::string& reply) { return Await(reply, 0); }

  std::vector<ParamObject> TakeAll(const std::string& reply) {
    std::vector<ParamObject> all;
    while (std::optional<ParamObject> params = TryTake(reply)) all.push_back(std::move(*params));
    return all;
  }

  // Moves the server's clock until that reply is there, and takes it. Throws if it does not come in time.
  ParamObject Await(const std::string& reply, double seconds = 120) {
    constexpr double kStep = 0.05;
    for (double waited = 0; !Has(reply); waited += kStep) {
      if (waited >= seconds) throw std::runtime_error("no reply named " + reply);
      m_Server.Advance(kStep);
    }
    return *TryTake(reply);
  }

  void Clear() { Replies().clear(); }

  const std::vector<wire::PublicMessage>& PublicMessages() {
    Collect();
    return m_PublicMessages;
  }

  bool IsConnected() const { return !m_Link->IsClosed(); }
  const std::string& Refusal() const { return m_Refusal; }
  const std::string& UserName() const { return m_UserName; }
  Account Profile() const { return m_Server.Accounts().FindByName(m_UserName).value(); }
  int UserId() const { return Profile().id; }
  int64_t Money() const { return Profile().money; }
  int64_t Diamond() const { return Profile().diamond; }

  void SetBalance(int64_t money, int64_t diamond = kStartDiamond) {
    if (!m_Server.Accounts().ChangeBalance(UserId(), money - Money(), diamond - Diamond())) {
      throw std::runtime_error("no account can hold that balance");
    }
  }

 private:
  void Collect() {
    m_Decoder.Feed(m_Link->ReceiveAtClient());
    while (std::optional<wire::Message> message = m_Decoder.Next()) {
      std::visit([this](auto& body) { Note(std::move(body)); }, *message);
    }
    if (m_Decoder.Failed()) throw std::runtime_error("the server sent a bad frame");
  }

  void Note(wire::LoginAccepted message) { m_UserName = std::move(message.userName); }
  void Note(wire::LoginRefused message) { m_Refusal = std::move(message.message); }
  void Note(wire::JoinAccepted message) { m_Room = std::move(message.room); }
  void Note(wire::JoinRefused message) { m_Refusal = std::move(message.message); }
  void Note(wire::Extension message) { m_Replies.push_back(std::move(message)); }
  void Note(wire::PublicMessage message) { m_PublicMessages.push_back(std::move(message)); }
  void Note(const auto&) {}

  Server& m_Server;
  std::shared_ptr<MemoryLink> m_Link;
  wire::FrameDecoder m_Decoder;
  std::string m_UserName;
  std::string m_Room;
  std::string m_Refusal;
  std::vector<wire::Extension> m_Replies;
  std::vector<wire::PublicMessage> m_PublicMessages;
};

}  // namespace zv::server
