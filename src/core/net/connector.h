// The client's only door to the game server: requests go out here, and every reply joins the response queue.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/net/response_queue.h"
#include "core/scene/create_instance.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

enum class ConnectionState { __INIT__, __CONNECTING__, __CONNECTED__, __CONNECT_FAILED__, __CONNECTION_LOST__ };

class Connector : public CreateInstance<Connector> {
 public:
  using BaseEventDelegate = std::function<void(const NetEvent&)>;

  static constexpr std::string_view __zone__ = "RavuzuVoviDova";

  Connector();

  void InitConnector();
  // A fresh client; the queue and the callbacks stay.
  void Reset() { InitConnector(); }
  // Does nothing while connecting or connected.
  void Connect();
  bool IsConnected() const { return m_ConnectionState == ConnectionState::__CONNECTED__; }
  // Empties the queue. `isShowDialog` decides whether the loss that follows opens the lost-connection dialog.
  void Disconnect(bool isShowDialog);

  void Login(std::string_view userName, std::string_view password, const ParamObject& data);
  // Unless `isStay`, the room joined last is left.
  void JoinRoom(std::string_view roomName, std::string_view password, bool isStay);
  // Without a room, to the zone.
  void SendMessage(std::string_view cmd, const ParamObject& objData, const Room& room, bool useUDP);
  void SendPublicMessage(std::string_view message, const Room& room);

  // Delivers the client's events; the replies among them are scanned from the next frame on.
  void Update();

  ResponseQueue& ExtReponse() { return m_Response; }

  ConnectionState m_ConnectionState = ConnectionState::__INIT__;
  // False from a Disconnect until the loss of that connection has been handled.
  bool m_disconnected = false;
  ResponseQueue m_Response;

  // Each holds one callback, which runs before the connector's own handling.
  BaseEventDelegate OnConnectionCallback;
  BaseEventDelegate OnLoginCallback;
  BaseEventDelegate OnLoginErrorCallback;
  BaseEventDelegate OnJoinRoomCallback;
  BaseEventDelegate OnJoinRoomErrorCallback;

 private:
  void Deliver(NetEvent& event);
  void OnConnection(const NetEvent& event);
  void OnConnectionLost();
  void OnPublicMessage(const NetEvent& event);

  std::shared_ptr<GameClient> m_Client;
  bool mIsShowDialogDisconnect = true;
};

// The usual request: over TCP, and to the zone unless a room is given.
inline void SendMessage(std::string_view cmd, const ParamObject& params = {}, const Room& room = {}) {
  Connector::Instance().SendMessage(cmd, params, room, false);
}

// A controller's scan of one frame: its UpdateResponse takes at most one entry.
template <class Controller>
void ScanReplies(Controller& controller) {
  Connector::Instance().m_Response.Scan(
      [&](std::string_view cmd, const ParamObject& params) { return controller.UpdateResponse(cmd, params); });
}

}  // namespace zv
