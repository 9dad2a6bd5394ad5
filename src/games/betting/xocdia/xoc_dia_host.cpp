// Becoming and ceasing to be the host, who banks the match and may sell doors.

#include "core/audio/audio_manager.h"
#include "core/ui/toast.h"
#include "games/betting/xocdia/xoc_dia_controller.h"

namespace zv {

// For a seated player the buttons stay as they are while a match is finishing; OnNewMatch calls
// this again once the phase has moved on. Registering needs a seat and a table whose host id is no
// seat.
void XocDiaController::ShowRegisterHost() const {
  if (IsSeated() && _game_state == StateXocDia::__XD_FINISH_MATCH__) return;
  m_Game.registerHost.SetActive(IsSeated() && !IsSeat(mHostID));
  m_Game.cancelHost.SetActive(IsHost());
}

void XocDiaController::AskAboutHosting(std::string_view command, const Node& button) const {
  PlayClick();
  Send(command, ParamObject().PutInt("seat", mMySeat));
  // Hidden on the tap, so that one press sends one request. ShowRegisterHost decides later which
  // button returns.
  button.SetActive(false);
}

void XocDiaController::OnHostAnswer(const ParamObject& params) const {
  const bool accepted = params.GetBool("is_success");
  ShowToast(params.GetString("message"));
  if (!accepted) return;
  m_Game.registerHost.SetActive(false);
  m_Game.cancelHost.SetActive(false);
}

void XocDiaController::OnRegisterHost(const ParamObject& params) {
  mHostID = params.GetInt("host_id");
  ShowRegisterHost();
}

void XocDiaController::OnHostChanged(const ParamObject& params) {
  const std::string message = params.GetStringOr("message", "");
  // The host is updated before IsHost() picks the toast: the new host reads the fixed text, the
  // others the server's message.
  UpdateHostID(params.GetInt("host_id"));
  ShowToast(IsHost() ? "Đăng ký làm cái thành công!" : message);
  ShowRegisterHost();
}

void XocDiaController::OnBanCua(const ParamObject& params) {
  // Without a "time" this is 0, so StartCountdown refuses it, a running countdown goes on and no
  // toast appears.
  const float seconds = params.Has("time") ? ReadWholeSeconds(params, "time") : 0;
  mHostID = params.GetInt("host_id");
  _game_state = StateXocDia::__XD_CHOICE_BAN_CUA__;
  if (StartCountdown(seconds)) ShowToast("Chờ nhà cái bán cửa!");
  m_Game.chipPanel.SetActive(false);
}

}  // namespace zv
