/*
 * Connects the login, lobby, rating and notice screens to the core, which reaches them through
 * template names and slots.
 */
#include "account/lobby/lobby_controller.h"
#include "account/lobby/lobby_template.h"
#include "account/lobby/notify_server_controller.h"
#include "account/lobby/rating_game_controller.h"
#include "account/login/login_controller.h"
#include "app/wiring/wiring.h"
#include "core/scene/slots.h"
#include "core/scene/templates.h"

namespace zv {

void WireAccount() {
  Templates::Instance().Add("Login", BuildLogin);
  Templates::Instance().Add("LobbyPanel", BuildLobby);
  Templates::Instance().Add("RatingGamePanel", BuildRatingBoard);
  Templates::Instance().Add("NotifyServerPanel", BuildNotifyServerPanel);

  Slots::Instance().login.Bind<LoginController>();
  Slots::Instance().lobby.Bind<LobbyController>();
  // The notice controller is looked up at each call, not captured here, so wiring needs no
  // instance of it yet.
  Slots::Instance().addNotify = [](const std::string& message, int step) {
    NotifyServerController::Instance()->addNotify(message, step);
  };
}

}  // namespace zv
