// The real-time client of the game server: connect, log in, join rooms, send commands, and take events on demand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wire/param_object.h"

namespace zv {

// A joined room. One without a name is "no room": a command sent to it goes to the zone.
struct Room {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
};

struct NetEvent {
  enum class Type {
    kConnection,         // success
    kConnectionLost,     // reason
    kCryptoInit,         // success, errorMessage
    kLogin,              // user
    kLoginError,         // errorMessage
    kJoinRoom,           // room
    kJoinRoomError,      // errorMessage
    kPingPong,           // lagValue
    kExtensionResponse,  // cmd, params
    kPublicMessage,      // message, data, sender, room
  };

  Type type = Type::kConnection;
  bool success = false;
  int lagValue = 0;
  std::string cmd;
  std::string user;
  std::string sender;
  std::string reason;
  std::string errorMessage;
  std::string message;
  Room room;
  ParamObject params;
  ParamObject data;
};

struct ServerAddress {
  std::string host;
  int port = 0;
  int httpPort = 0;
  int httpsPort = 0;
  std::string zone;
};

// One client serves one connection. No call blocks, and requests made while it is not connected are dropped.
class GameClient {
 public:
  virtual ~GameClient() = default;

  // Ends in one kConnection event, successful or not.
  virtual void Connect(const ServerAddress& address) = 0;
  // Always ends in one kConnectionLost event; replies not yet taken are dropped.
  virtual void Disconnect() = 0;
  virtual void Login(std::string_view zone, std::string_view userName, std::string_view password,
                     const ParamObject& data) = 0;
  // Unless `stay`, the room joined last is left.
  virtual void JoinRoom(std::string_view roomName, std::string_view password, bool stay) = 0;
  // `useUdp` is accepted; the message travels over the one connection all the same.
  virtual void SendExtension(std::string_view cmd, const ParamObject& params, const Room& room, bool useUdp) = 0;
  virtual void SendPublicMessage(std::string_view message, const ParamObject& data, const Room& room) = 0;

  // The events that have arrived since the last call, oldest first.
  virtual std::vector<NetEvent> TakeEvents() = 0;
};

}  // namespace zv
