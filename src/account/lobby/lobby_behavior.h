// The lobby panel's widgets, and what its buttons do.
#pragma once

#include <array>
#include <string_view>

#include "core/scene/slots.h"
#include "core/ui/board_fade.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"

namespace zv {

// What each diamond pack's label is worked out from, in gold. The server decides the real price.
inline constexpr std::array kDiamondPackGold{100'000, 1'000'000, 1'000'000};

class LobbyBehavior : public Component {
 public:
  // Asks for the top list, unless an earlier visit has it.
  void RequestTopMIVO() const;
  void LoadTopMIVO() const;
  void SetUserInfo() const;
  void UpdateMoney() const;
  void SetDiamondShop() const;
  void SetLePhiLoaLon() const;
  void ShowBoardChangeNickName(bool open) const;

  // The tile's name selects the game.
  void ChooseGame(const Node& tile);
  void BackChoiceRoomOnClick() const;
  static void OkChangeNickNameOnClick(InputField& input);
  void OkChangePasswordkOnClick() const;
  static void OkChangePhoneOnClick(const InputField& input);
  void SendLoaLonOnClick() const;
  // The button's name is the pack's id.
  static void ExchangeDiamond(const Node& pack);
  static void AdsOnClick();
  static void BtShareOnClick();
  static void BtFanpageOnClick();
  static void ChangeAvatar();
  static void QuickPlayOnClick();
  static void RefeshRoomOnClick();

  Node listIconGame;
  Node avatarIcon;
  Handle<Label> nickNameLb, userIdLb, moneyLabel, diamonLabel;
  Node gridTopMIVO;

  Handle<ButtonOpenClose> boardInputName, boardInputPassword;
  Handle<InputField> inputOldPass, inputNewPass, inputReNewPass;
  Handle<InputField> inputLoaLon;
  Handle<Label> lePhiLoaLon;
  std::array<Handle<Label>, kDiamondPackGold.size()> rateDiamondShop;

 private:
  void Join(std::string_view room, bool LobbyBehavior::*joining, GameSlots Slots::*game);

  // A join of the quiz's room, solo or arena, or of the puzzle's is under way.
  bool mivo_solo = false;
  bool joined_batchu = false;
};

}  // namespace zv
