/*
 * Builds the lobby panel and applies the server's replies to it. Update scans the replies while
 * the panel exists, and UpdateResponse picks a handler by command, first from its own table and
 * then through TakeServiceReply. A typical handler reads the reply, stores it in Config and
 * redraws from Config through lobbyBehavior. Init has to come first, since without a panel no
 * reply is taken.
 */
#include "account/lobby/lobby_controller.h"

#include "account/lobby/balances.h"
#include "account/lobby/top_list.h"
#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/net/reply_table.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"

namespace zv {
namespace {

void OnNewMessage(const ParamObject& params) { Config.__NUMBER_EMAIL_NOT_READ__ = params.GetInt("number_not_read"); }

void OnMessageTitle(const ParamObject& params) {
  // The same unread count that new_message sets, but sent under another key and read as a long.
  Config.__NUMBER_EMAIL_NOT_READ__ = params.GetLong("number_message_not_read");
}

void OnGiftCode(const ParamObject& params) {
  const std::string& message = params.GetString("message");
  if (!params.GetBool("success")) return ShowToast(message);
  StoreBalances(params);
  ShowToast(message, kLongToastSeconds);
}

void OnShareLinkSuccess(const ParamObject& params) {
  const std::string& message = params.GetString("message");
  if (params.GetBool("success")) {
    StorePresentBalances(params, "money", "diamond");
    ResponseQueue& queue = Connector::Instance().m_Response;
    // A free function has no lobby at hand, so the redraw goes by way of the queue:
    // UpdateResponse's table leads both commands to OnUpdateMoney. The balances are stored by
    // then, so the labels show the new ones.
    if (params.Has("money")) queue.Append("update_money_now");
    if (params.Has("diamond")) queue.Append("update_diamond_now");
  }
  ShowToast(message, kLongToastSeconds);
}

void OnChangePass(const ParamObject& params) {
  ShowToast(params.GetBool("is_success") ? "Thay đổi mật khẩu thành công!" : params.GetString("reason"));
}

void OnRegisterPhone(const ParamObject& params) { ShowToast(params.GetString("message")); }

}  // namespace

void LobbyController::Init(int type) {
  lobbyBehavior = ReplacePanel("LobbyPanel").Get<LobbyBehavior>();
  mLobbyState = type == 0 ? LobbyState::__LOBBY_MAIN__ : LobbyState::__LOBBY_CHOICE_ROOM__;
  // Back from a game there is no need to wait for the server; after a sign-in Config may hold the last player's.
  if (m_ProfileOwner == Config.__USER_NAME__) lobbyBehavior->SetUserInfo();
}

void LobbyController::Update(float /*delta*/) {
  if (m_GameObject) ScanReplies(*this);
}

bool LobbyController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<LobbyController> replies{
      {"user_info", &LobbyController::OnUserInfo},
      {"game_view", kDropReply},
      {"top_mivo", &LobbyController::OnTopMIVO},
      {"update_money_now", &LobbyController::OnUpdateMoney},
      {"update_diamond_now", &LobbyController::OnUpdateMoney},
      {"new_message", OnNewMessage},
      {"message_title", OnMessageTitle},
      {"exchange_diamond", &LobbyController::OnExchangeDiamond},
      {"get_gift_code", OnGiftCode},
      {"change_nick", &LobbyController::OnChangeNick},
      {"register_name", &LobbyController::OnRegisterName},
      {"share_link_success", OnShareLinkSuccess},
      {"change_pass", OnChangePass},
      {"register_phone", OnRegisterPhone},
  };
  // Without a panel nothing is taken, which is why the handlers can use lobbyBehavior unchecked.
  // TakeServiceReply is asked only about commands that the table above did not take.
  return lobbyBehavior && (replies.Dispatch(*this, extCmd, extParams) || TakeServiceReply(extCmd, extParams));
}

void LobbyController::LoadTopMIVO() const {
  if (lobbyBehavior) lobbyBehavior->LoadTopMIVO();
}

void LobbyController::OnUserInfo(const ParamObject& params) {
  // A player who is not active is disconnected before anything is stored.
  if (params.GetInt("is_active") == 0) return Connector::Instance().Disconnect(true);
  // The fields are read before the first write to Config, so a read that throws leaves the last
  // profile whole. Only the rate may be missing, and then the old one stays.
  const std::string& nick = params.GetString("nick_name");
  const std::string& avatar = params.GetString("avatar");
  const int userId = params.GetInt("user_id");
  const int speakerFee = params.GetInt("money_per_speaker_all_server");
  const int rate = params.GetIntOr("money_to_diamond", Config.__MONEY_TO_DIAMOND__);
  StoreBalances(params);
  // Init compares this with the current user name. If A signs out and B signs in, the names
  // differ, and B's lobby shows no profile until this reply has come.
  m_ProfileOwner = Config.__USER_NAME__;
  Config.__NICK_NAME__ = nick;
  Config.__AVATAR_LINK__ = avatar;
  Config.__USER_ID__ = userId;
  Config.__MONEY_PER_SPEAKER_ALL_SERVER__ = speakerFee;
  Config.__MONEY_TO_DIAMOND__ = rate;

  lobbyBehavior->SetDiamondShop();
  SendMessage("lobby.get_gift_info");
  lobbyBehavior->SetUserInfo();
}

void LobbyController::OnTopMIVO(const ParamObject& params) const {
  const ParamArray& top = params.GetArray("top");
  ReadTopList(top);  // a bad list must not be kept for later visits
  Config.__TOP_MIVO__ = top;
  LoadTopMIVO();
}

void LobbyController::OnExchangeDiamond(const ParamObject& params) const {
  const std::string& message = params.GetString("message");
  if (params.GetBool("is_success")) StoreBalances(params);
  lobbyBehavior->UpdateMoney();
  ShowToast(message);
  // Ends the wait raised by LobbyBehavior::ExchangeDiamond, after a refusal as well.
  ShowWaitting(false);
}

void LobbyController::OnChangeNick(const ParamObject& params) const {
  if (params.GetBool("is_success")) {
    Config.__NICK_NAME__ = params.GetString("new_nick");
    lobbyBehavior->ShowBoardChangeNickName(false);
    lobbyBehavior->SetUserInfo();
  } else {
    // After a refusal the board stays open for another try.
    ShowToast(params.GetString("message"));
  }
  ShowWaitting(false);
}

}  // namespace zv
