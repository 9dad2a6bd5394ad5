/*
 * Keeps the connection state around the platform's game client and turns the client's events into
 * callbacks or queue entries. Connect opens the client. Update then drains its events and passes
 * them to Deliver, which sends login and room results to the callbacks, and extension replies and
 * public messages to m_Response. Requests go straight to m_Client, so InitConnector or Connect
 * must have made a client before them.
 */
#include "core/net/connector.h"

#include <fmt/core.h>

#include "core/config/config.h"
#include "core/ui/dialogs.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"
#include "platform/platform.h"

namespace zv {
namespace {

// Takes a copy, since a callback may put another in its own place.
void Call(Connector::BaseEventDelegate callback, const NetEvent& event) {
  // Calling an empty std::function throws, so an event that nobody listens for is dropped here.
  if (callback) callback(event);
}

}  // namespace

Connector::Connector() {
  // Called from the queue's Scan when a handler throws. That handler may not have reached its own
  // ShowWaitting(false), so the waiting screen is hidden here.
  m_Response.onRejected = [](const std::string& cmd, const ParamError& error) {
    fmt::print(stderr, "bad reply \"{}\": {}\n", cmd, error.what());
    ShowWaitting(false);
  };
}

void Connector::InitConnector() {
  m_ConnectionState = ConnectionState::__INIT__;
  m_Client = Platform::Current().makeGameClient();
  // Disconnect(false) silences the dialog for one connection only; a new client turns it on again.
  mIsShowDialogDisconnect = true;
}

void Connector::Connect() {
  if (m_ConnectionState == ConnectionState::__CONNECTING__ || IsConnected()) return;
  // A client serves one connection, and the last one's may not have reported its end yet.
  if (!m_Client || m_ConnectionState != ConnectionState::__INIT__) Reset();
  // What a lost connection left behind is not for whoever signs in next.
  m_Response.Clear();
  m_ConnectionState = ConnectionState::__CONNECTING__;
  m_Client->Connect({Config.__HOST_SERVER__, Config.__PORT_SERVER__, Config.__HTTP_PORT_SERVER__,
                     Config.__HTTPS_PORT_SERVER__, std::string(__zone__)});
}

void Connector::Disconnect(bool isShowDialog) {
  mIsShowDialogDisconnect = isShowDialog;
  m_disconnected = false;
  m_Client->Disconnect();
  // Set at once, without waiting for the client's event. A Connect that follows sees neither
  // __INIT__ nor __CONNECTED__ and so makes a fresh client first.
  m_ConnectionState = ConnectionState::__CONNECTION_LOST__;
  m_Response.Clear();
}

void Connector::Login(std::string_view userName, std::string_view password, const ParamObject& data) {
  m_Client->Login(__zone__, userName, password, data);
}

void Connector::JoinRoom(std::string_view roomName, std::string_view password, bool isStay) {
  m_Client->JoinRoom(roomName, password, isStay);
}

void Connector::SendMessage(std::string_view cmd, const ParamObject& objData, const Room& room, bool useUDP) {
  m_Client->SendExtension(cmd, objData, room, useUDP);
}

void Connector::SendPublicMessage(std::string_view message, const Room& room) {
  m_Client->SendPublicMessage(
      message, ParamObject().PutString("user_name", Config.__USER_NAME__).PutString("nick_name", Config.__NICK_NAME__),
      room);
}

void Connector::Update() {
  // Handling a loss or a failed connection calls Reset, which replaces m_Client. This copy keeps
  // the old client alive until the loop ends and lets the loop notice the change.
  const std::shared_ptr<GameClient> client = m_Client;
  for (NetEvent& event : client->TakeEvents()) {
    // Once a client has been replaced, the rest of its events are stale.
    if (client != m_Client) return;
    Deliver(event);
  }
}

void Connector::Deliver(NetEvent& event) {
  switch (event.type) {
    case NetEvent::Type::kConnection:
      return OnConnection(event);
    case NetEvent::Type::kConnectionLost:
      return OnConnectionLost();
    case NetEvent::Type::kLogin:
      return Call(OnLoginCallback, event);
    case NetEvent::Type::kLoginError:
      return Call(OnLoginErrorCallback, event);
    case NetEvent::Type::kJoinRoom:
      return Call(OnJoinRoomCallback, event);
    case NetEvent::Type::kJoinRoomError:
      return Call(OnJoinRoomErrorCallback, event);
    case NetEvent::Type::kExtensionResponse:
      return m_Response.Append(std::move(event.cmd), std::move(event.params));
    case NetEvent::Type::kPublicMessage:
      return OnPublicMessage(event);
    case NetEvent::Type::kCryptoInit:
    case NetEvent::Type::kPingPong:
      return;
  }
}

void Connector::OnConnection(const NetEvent& event) {
  // The callback runs before the state changes, so IsConnected() does not yet report a success
  // inside it.
  Call(OnConnectionCallback, event);
  if (event.success) {
    m_ConnectionState = ConnectionState::__CONNECTED__;
    return;
  }
  m_ConnectionState = ConnectionState::__CONNECT_FAILED__;
  ShowToast("Không thể kết nối đến Server vui lòng kiểm tra kết nối mạng và thử lại!", kLongToastSeconds);
  ShowWaitting(false);
  // Puts the state back to __INIT__, so __CONNECT_FAILED__ lasts only for the calls above.
  Reset();
}

void Connector::OnConnectionLost() {
  m_ConnectionState = ConnectionState::__CONNECTION_LOST__;
  m_disconnected = true;
  // The flag has to be read before Reset, which sets it to true again.
  if (mIsShowDialogDisconnect) DisconnectDialogController::Instance().Init();
  Reset();
}

void Connector::OnPublicMessage(const NetEvent& event) {
  try {
    // The parameters are built in full before Append runs, so a message whose names cannot be read
    // is logged and never queued in part.
    m_Response.Append("public_message", ParamObject()
                                            .PutString("message", event.message)
                                            .PutString("nick_name", event.data.GetString("nick_name"))
                                            .PutString("user_name", event.data.GetString("user_name")));
  } catch (const ParamError& error) {
    Config.Log(error.what(), true);
  }
}

}  // namespace zv
