/*
 * Provides two game clients for the driver. One wraps another client, forwards its calls, records
 * joins and extension commands in the shared Wiretap, and mixes the driver's injected events into
 * what the inner client returns. The other needs no network: it answers calls by queuing events,
 * which the next TakeEvents hands over. As both have the same interface, the wrapper can go around
 * either a real connection or the scripted one.
 */
#include "tools/drive/tapped_client.h"

#include "tools/drive/reply_log.h"

namespace zv {
namespace {

using Type = NetEvent::Type;

class TappedClient final : public GameClient {
 public:
  TappedClient(std::unique_ptr<GameClient> inner, Wiretap& tap) : m_Inner(std::move(inner)), m_Tap(tap) {}

  void Connect(const ServerAddress& address) override { m_Inner->Connect(address); }
  void Disconnect() override { m_Inner->Disconnect(); }
  void Login(std::string_view zone, std::string_view name, std::string_view password,
             const ParamObject& data) override {
    m_Inner->Login(zone, name, password, data);
  }
  void JoinRoom(std::string_view roomName, std::string_view password, bool stay) override {
    // Records the request, whether or not the join succeeds.
    m_Tap.joined.emplace_back(roomName);
    m_Inner->JoinRoom(roomName, password, stay);
  }
  void SendExtension(std::string_view cmd, const ParamObject& params, const Room& room, bool useUdp) override {
    m_Tap.sent.push_back({std::string(cmd), room.name, params});
    m_Inner->SendExtension(cmd, params, room, useUdp);
  }
  void SendPublicMessage(std::string_view message, const ParamObject& data, const Room& room) override {
    m_Inner->SendPublicMessage(message, data, room);
  }

  std::vector<NetEvent> TakeEvents() override {
    // The connector has not asked for this, so to it the connection is lost.
    if (std::exchange(m_Tap.drop, false)) m_Inner->Disconnect();
    // Taken after the cut above, so that an event which Disconnect queues, as ScriptedClient's
    // does, arrives in this same call.
    std::vector<NetEvent> events = m_Inner->TakeEvents();
    // The exchange empties the list, so each injected event is delivered once, after the inner
    // client's own.
    for (NetEvent& event : std::exchange(m_Tap.injected, {})) events.push_back(std::move(event));
    for (const NetEvent& event : events) {
      // Injected replies are logged just like those from the inner client.
      if (event.type == Type::kExtensionResponse) LogReply(event.cmd, event.params);
    }
    return events;
  }

 private:
  std::unique_ptr<GameClient> m_Inner;
  Wiretap& m_Tap;
};

class ScriptedClient final : public GameClient {
 public:
  void Connect(const ServerAddress& /*address*/) override {
    m_Events.push_back({.type = Type::kConnection, .success = true});
  }
  // Replaces the queue instead of adding to it: answers not yet taken are lost with the
  // connection.
  void Disconnect() override { m_Events = {{.type = Type::kConnectionLost}}; }
  void Login(std::string_view /*zone*/, std::string_view /*name*/, std::string_view /*password*/,
             const ParamObject& /*data*/) override {
    // Any name and password will do; the user is "tester" regardless.
    m_Events.push_back({.type = Type::kLogin, .user = "tester"});
  }
  void JoinRoom(std::string_view roomName, std::string_view /*password*/, bool /*stay*/) override {
    m_Events.push_back({.type = Type::kJoinRoom, .room = {std::string(roomName)}});
  }
  void SendExtension(std::string_view cmd, const ParamObject& /*params*/, const Room& /*room*/,
                     bool /*useUdp*/) override {
    for (const std::string game : {"slotmachine", "minipoker", "baucua", "easteregg"}) {
      // "lobby.play_minipoker" is answered by "play_minipoker" with the room "minipoker_0".
      // Commands that match none of these games get no answer here, and the script has to supply
      // one.
      if (cmd != "lobby.play_" + game) continue;
      m_Events.push_back({.type = Type::kExtensionResponse,
                          .cmd = "play_" + game,
                          .params = ParamObject().PutString("room_name", game + "_0")});
    }
  }
  void SendPublicMessage(std::string_view /*message*/, const ParamObject& /*data*/, const Room& /*room*/) override {}

  std::vector<NetEvent> TakeEvents() override { return std::exchange(m_Events, {}); }

 private:
  std::vector<NetEvent> m_Events;
};

}  // namespace

// The client owns inner but keeps only a reference to tap.
std::unique_ptr<GameClient> MakeTappedClient(std::unique_ptr<GameClient> inner, Wiretap& tap) {
  return std::make_unique<TappedClient>(std::move(inner), tap);
}

std::unique_ptr<GameClient> MakeScriptedClient() { return std::make_unique<ScriptedClient>(); }

}  // namespace zv
