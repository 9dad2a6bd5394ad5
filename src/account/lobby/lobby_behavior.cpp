/*
 * Turns button presses on the lobby panel into requests to the server, and writes what Config
 * holds into the panel's labels. Handlers check their input and send a "lobby." message;
 * LobbyController takes the answers, stores them in Config and has the labels drawn again. A nick
 * change or a diamond exchange raises the wait mask, and the handler of its reply takes it down.
 * Join leaves the lobby: it enters a room through Connector and hands over to a game's slot.
 */
#include "account/lobby/lobby_behavior.h"

#include <fmt/core.h>

#include "account/lobby/lobby_controller.h"
#include "account/lobby/top_list.h"
#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/config/game_id.h"
#include "core/net/connector.h"
#include "core/scene/scene_main.h"
#include "core/ui/loading.h"
#include "core/ui/toast.h"
#include "core/util/format_money.h"
#include "core/util/utils_function.h"
#include "engine/text/unicode.h"
#include "platform/platform.h"

namespace zv {
namespace {

// Both limits count UTF-16 units, not bytes: a precomposed "ậ" counts as 1 though it takes three
// bytes in UTF-8. The 6 is also written out in a toast below and in the hint of AddPasswordBoard,
// so change them together.
constexpr int kShortestPassword = 6;
constexpr int kShortestPhone = 10;

ParamObject CurrentGame() { return ParamObject().PutInt("game_id", Config.__GAME_ID__); }

}  // namespace

void LobbyBehavior::RequestTopMIVO() const {
  // An empty list was never fetched or came back empty; either way it is asked for again, and
  // OnTopMIVO draws it when the reply arrives.
  Config.__TOP_MIVO__.empty() ? SendMessage("lobby.top_mivo") : LoadTopMIVO();
}

void LobbyBehavior::LoadTopMIVO() const { ShowTopList(gridTopMIVO, ReadTopList(Config.__TOP_MIVO__)); }

void LobbyBehavior::SetUserInfo() const {
  UtilsFunction::LoadSpriteImageFromUrl(Config.__AVATAR_LINK__, avatarIcon);
  nickNameLb->SetText(Config.__NICK_NAME__);
  userIdLb->SetText(fmt::format("ID: {}", Config.__USER_ID__));
  UpdateMoney();
}

void LobbyBehavior::UpdateMoney() const {
  moneyLabel->SetText(Dotted(Config.__MONEY__));
  diamonLabel->SetText(Dotted(Config.__DIAMOND__));
}

void LobbyBehavior::SetDiamondShop() const {
  const int rate = Config.__MONEY_TO_DIAMOND__;
  for (size_t i = 0; i < rateDiamondShop.size(); ++i) {
    // Whole diamonds only: at a rate of 3,000 gold, the 100,000 pack shows 33. A rate of 0 shows 0
    // instead of dividing by zero.
    rateDiamondShop[i]->SetText(Dotted(rate == 0 ? 0 : kDiamondPackGold[i] / rate));
  }
}

void LobbyBehavior::SetLePhiLoaLon() const {
  const int fee = Config.__MONEY_PER_SPEAKER_ALL_SERVER__;
  lePhiLoaLon->SetText(fee > 0 ? fmt::format("Phí sử dụng Loa lớn là:  [ffff00ff]{}[-]", Dotted(fee)) : "");
}

void LobbyBehavior::ShowBoardChangeNickName(bool open) const {
  open ? boardInputName->OpenThisBoard() : boardInputName->CloseThisBoard();
}

void LobbyBehavior::ChooseGame(const Node& tile) {
  PlayClick();
  // The solo and arena tiles enter the same room and share one flag. A tap on one while the
  // other's join is under way starts no second join, and the game that opens is the one tapped
  // first.
  if (tile.Name() == "mivo_solo") return Join("mivo_0", &LobbyBehavior::mivo_solo, &Slots::solo);
  if (tile.Name() == "mivo_online") return Join("mivo_0", &LobbyBehavior::mivo_solo, &Slots::arena);
  if (tile.Name() == "batchu") return Join("batchu_0", &LobbyBehavior::joined_batchu, &Slots::puzzle);
  ShowToast("Comming soon!");
}

void LobbyBehavior::Join(std::string_view room, bool LobbyBehavior::*joining, GameSlots Slots::*game) {
  Config.__GAME_ID__ = GameID::__MIVO__;
  ShowWaitting(true);
  // Returns if this join is already under way. On success the flag is not cleared, since Destroy
  // removes the panel and this component with it.
  if (std::exchange(this->*joining, true)) return;

  Connector& connector = Connector::Instance();
  // The callbacks are set before JoinRoom so that an early answer finds them. This one captures
  // the game but not `this`, which Destroy is about to remove.
  connector.OnJoinRoomCallback = [game](const NetEvent& event) {
    LobbyController::Instance().Destroy();
    ShowWaitting(false);
    (Slots::Instance().*game).Init(event.room);
  };
  // The lobby may be gone when the error arrives, so the handle is tested first. Clearing the flag
  // lets the tile be tapped again.
  connector.OnJoinRoomErrorCallback = [lobby = Handle(this), joining](const NetEvent& /*event*/) {
    ShowWaitting(false);
    if (lobby) (*lobby).*joining = false;
  };
  connector.JoinRoom(room, "", false);
}

void LobbyBehavior::BackChoiceRoomOnClick() const {
  PlayClick();
  LobbyController& lobby = LobbyController::Instance();
  if (lobby.GetLobbyState() == LobbyState::__LOBBY_MAIN__) {
    Config.__IS_AUTO_LOGIN__ = false;
    return SceneMain::Instance().BackToLogin();
  }
  lobby.SetLobbyState(LobbyState::__LOBBY_MAIN__);
  listIconGame.SetActive(true);
}

void LobbyBehavior::OkChangeNickNameOnClick(InputField& input) {
  if (input.Text().empty()) return ShowToast("Bạn chưa nhập tên nick!");
  SendMessage("lobby.change_nick", ParamObject().PutString("new_nick", input.Text()));
  ShowWaitting(true);
  input.SetText("");
}

void LobbyBehavior::OkChangePasswordkOnClick() const {
  const std::string oldPassword = inputOldPass->Text();
  const std::string newPassword = inputNewPass->Text();
  if (oldPassword.empty()) return ShowToast("Bạn chưa nhập mật khẩu hiện tại!");
  if (Utf16Length(newPassword) < kShortestPassword) return ShowToast("Độ dài mật khẩu phải có ít nhất 6 ký tự !");
  if (inputReNewPass->Text() != newPassword) return ShowToast("Nhập lại mật khẩu chưa chính xác!");
  // No wait is raised: the board closes at once, and OnChangePass shows the result as a toast.
  SendMessage("lobby.change_pass",
              ParamObject().PutString("old_password", oldPassword).PutString("new_password", newPassword));
  boardInputPassword->CloseThisBoard();
}

void LobbyBehavior::OkChangePhoneOnClick(const InputField& input) {
  if (Utf16Length(input.Text()) < kShortestPhone) return ShowToast("Số điện thoại không hợp lệ xin vui lòng thử lại!");
  SendMessage("lobby.register_phone", ParamObject().PutString("phone", input.Text()));
}

void LobbyBehavior::SendLoaLonOnClick() const {
  if (inputLoaLon->Text().empty()) return ShowToast("Vui lòng nhập nội dung Loa lớn");
  SendMessage("lobby.speaker_all_server", ParamObject().PutString("message", inputLoaLon->Text()));
  inputLoaLon->SetText("");
}

void LobbyBehavior::ExchangeDiamond(const Node& pack) {
  // The name must be a number, as AddDiamondBoard makes it ("1" to "3"); std::stoi throws if it
  // finds none at the start.
  SendMessage("lobby.exchange_diamond", ParamObject().PutInt("id", std::stoi(pack.Name())));
  ShowWaitting(true);
}

void LobbyBehavior::BtShareOnClick() { SceneMain::ShareLinkFacebook(); }

void LobbyBehavior::BtFanpageOnClick() { Platform::Current().device->OpenUrl(Config.__LINK_FANPAGE__); }

void LobbyBehavior::ChangeAvatar() { PlayClick(); }

// No button is bound to this: the client takes no reply that would end its wait.
void LobbyBehavior::QuickPlayOnClick() {
  SendMessage("lobby.quick_play", CurrentGame());
  ShowWaitting(true);
}

void LobbyBehavior::RefeshRoomOnClick() { SendMessage("lobby.get_full_list_table", CurrentGame()); }

}  // namespace zv
