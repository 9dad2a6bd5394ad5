/*
 * Turns requests into frames and received bytes into events. All progress happens in TakeEvents,
 * which polls the transport, decodes, checks the time limits and hands over the queue, so pings
 * and time-outs depend on it being called regularly. The state only moves forward, from kNew
 * towards kClosed, and Send drops whatever is asked for outside kConnected. Troubles on a live
 * link end in Fail.
 */
#include "platform/net/framed_client.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "wire/framing.h"

namespace zv {
namespace {

using Type = NetEvent::Type;

class FramedClient final : public GameClient {
 public:
  FramedClient(std::unique_ptr<Transport> transport, LinkTimes times)
      : m_Transport(std::move(transport)), m_Times(times) {}

  void Connect(const ServerAddress& address) override {
    // A second call is ignored, even after the link has closed; a new connection needs a new
    // client.
    if (m_State != State::kNew) return;
    m_State = State::kConnecting;
    // A colon in the host marks an IPv6 address, which needs brackets to set off the port: "::1"
    // and 9000 give "[::1]:9000". The text serves only for the message in Fail.
    m_Server = address.host.find(':') == std::string::npos ? fmt::format("{}:{}", address.host, address.port)
                                                           : fmt::format("[{}]:{}", address.host, address.port);
    m_ConnectDeadline = m_Transport->Now() + m_Times.connectSeconds;
    m_Transport->Open(address.host, address.port);
  }

  void Disconnect() override {
    m_Transport->Close();
    m_State = State::kClosed;
    // Assigning replaces the queue, which drops events not yet taken. Fail is not used here
    // because it appends, and does nothing when the link is not live.
    m_Events = {{.type = Type::kConnectionLost, .reason = "manual"}};
  }

  void Login(std::string_view zone, std::string_view userName, std::string_view password,
             const ParamObject& data) override {
    Send(wire::LoginRequest{std::string(zone), std::string(userName), std::string(password), data});
  }

  void JoinRoom(std::string_view roomName, std::string_view password, bool stay) override {
    Send(wire::JoinRequest{std::string(roomName), std::string(password), stay});
  }

  void SendExtension(std::string_view cmd, const ParamObject& params, const Room& room, bool /*useUdp*/) override {
    Send(wire::Extension{std::string(cmd), room.name, params});
  }

  void SendPublicMessage(std::string_view message, const ParamObject& data, const Room& room) override {
    Send(wire::PublicMessage{.room = room.name, .text = std::string(message), .data = data});
  }

  std::vector<NetEvent> TakeEvents() override {
    // News is taken in before the deadline is checked, so a connection that opened in this very
    // poll still counts.
    if (IsLive()) Absorb(m_Transport->Poll());
    if (m_State == State::kConnecting && m_Transport->Now() >= m_ConnectDeadline) Fail("timed out");
    if (m_State == State::kConnected) KeepAlive();
    return std::exchange(m_Events, {});
  }

 private:
  enum class State { kNew, kConnecting, kConnected, kClosed };

  bool IsLive() const { return m_State == State::kConnecting || m_State == State::kConnected; }

  void Send(const wire::Message& message) {
    if (m_State == State::kConnected) m_Transport->Send(wire::EncodeFrame(message));
  }

  void Absorb(const Transport::News& news) {
    // Handled before the bytes, so that the connection events precede those of messages arriving
    // in the same poll.
    if (news.opened) {
      m_State = State::kConnected;
      // The first ping falls due pingEverySeconds after the opening, not at once.
      m_PingedAt = m_Transport->Now();
      m_Events.push_back({.type = Type::kConnection, .success = true});
      m_Events.push_back({.type = Type::kCryptoInit, .success = true});
    }
    if (!news.bytes.empty()) {
      m_HeardAt = m_Transport->Now();
      m_Decoder.Feed(news.bytes);
      // A message can itself end the link through Fail; the frames after it are then left unread.
      while (IsLive()) {
        std::optional<wire::Message> message = m_Decoder.Next();
        if (!message) break;
        // Overloading on the message's type picks the matching Receive; types without their own go
        // to the generic one, which ends the link.
        std::visit([this](auto& body) { Receive(std::move(body)); }, *message);
      }
      if (m_Decoder.Failed()) Fail("bad frame");
    }
    // Comes last so that messages that arrived together with the closing are still delivered. If
    // Fail already ran above, this does nothing.
    if (news.closeReason) Fail(*news.closeReason);
  }

  void KeepAlive() {
    const double now = m_Transport->Now();
    if (m_AwaitingPong) {
      // Any bytes push the limit back, not just a pong. With a ping at 20, bytes at 24 and a
      // silence of 10, the link fails at 34. No further ping is sent while one is unanswered.
      if (now - std::max(m_PingedAt, m_HeardAt) >= m_Times.silenceSeconds) Fail("no answer");
    } else if (now - m_PingedAt >= m_Times.pingEverySeconds) {
      m_AwaitingPong = true;
      m_PingedAt = now;
      Send(wire::Ping{});
    }
  }

  void Fail(const std::string& reason) {
    // Only the first failure is reported; later ones find the link closed.
    if (!IsLive()) return;
    m_Transport->Close();
    const bool wasConnected = std::exchange(m_State, State::kClosed) == State::kConnected;
    // The player is told only that there is no connection; whoever set up the server needs to know why.
    if (!wasConnected) fmt::print(stderr, "Cannot connect to the game server at {}: {}\n", m_Server, reason);
    // Before the link was up this is the failed answer to Connect, since `success` is false by
    // default; afterwards it is a lost connection.
    m_Events.push_back({.type = wasConnected ? Type::kConnectionLost : Type::kConnection, .reason = reason});
  }

  void Receive(wire::LoginAccepted message) {
    m_Events.push_back({.type = Type::kLogin, .user = std::move(message.userName)});
  }

  void Receive(wire::LoginRefused message) {
    m_Events.push_back({.type = Type::kLoginError, .errorMessage = std::move(message.message)});
  }

  void Receive(wire::JoinAccepted message) {
    m_Events.push_back({.type = Type::kJoinRoom, .room = {std::move(message.room)}});
  }

  void Receive(wire::JoinRefused message) {
    m_Events.push_back({.type = Type::kJoinRoomError, .errorMessage = std::move(message.message)});
  }

  void Receive(wire::Extension message) {
    m_Events.push_back(
        {.type = Type::kExtensionResponse, .cmd = std::move(message.cmd), .params = std::move(message.params)});
  }

  void Receive(wire::PublicMessage message) {
    m_Events.push_back({.type = Type::kPublicMessage,
                        .sender = std::move(message.sender),
                        .message = std::move(message.text),
                        .room = {std::move(message.room)},
                        .data = std::move(message.data)});
  }

  void Receive(wire::Pong) {
    // A pong that no ping asked for is ignored.
    if (!std::exchange(m_AwaitingPong, false)) return;
    // m_HeardAt was set in Absorb just before decoding. A ping at 5.0 and bytes at 5.25 give 250
    // milliseconds.
    m_Events.push_back({.type = Type::kPingPong, .lagValue = static_cast<int>((m_HeardAt - m_PingedAt) * 1000)});
  }

  // What is left are the messages that only a client sends.
  void Receive(const auto&) { Fail("bad frame"); }

  std::unique_ptr<Transport> m_Transport;
  LinkTimes m_Times;
  std::string m_Server;  // host:port, as it was asked for
  State m_State = State::kNew;
  wire::FrameDecoder m_Decoder;
  std::vector<NetEvent> m_Events;
  double m_ConnectDeadline = 0;
  double m_PingedAt = 0;
  double m_HeardAt = 0;
  // True from a ping until its pong.
  bool m_AwaitingPong = false;
};

}  // namespace

std::unique_ptr<GameClient> MakeFramedClient(std::unique_ptr<Transport> transport, LinkTimes times) {
  return std::make_unique<FramedClient>(std::move(transport), times);
}

}  // namespace zv
