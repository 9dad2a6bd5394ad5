/*
 * Fills a seat's widgets for the player who sits down, and empties the seat again when that player
 * leaves. SetPlayerInfo ends in SelectGun and SetMine. SetMine stores the flag that decides
 * whether the seat's gun code aims and fires by itself. ShowEmoChat and EndChat share canChat,
 * which lets one emotion bubble through at a time.
 */
#include "games/fishing/fish_player_controller.h"

#include "core/config/config.h"
#include "core/scene/scene_main.h"
#include "core/ui/pieces.h"
#include "core/util/format_money.h"
#include "engine/motion/tween.h"

namespace zv {
namespace {

constexpr float kBubblePopSeconds = 0.2F;
constexpr float kBubbleSeconds = 3;

}  // namespace

void FishPlayerController::SetPlayerInfo(const FishingPlayer& player, int gId, bool isMySeat) {
  labalRunCenterScroll->GetLabel()->SetText(player.nickName);
  labalRunCenterScroll->RunLabel();
  SetPlayerMoney(player.money);
  // Seats count from 0 but are shown from 1, so seat 0 reads "1".
  seatLB->SetText(std::to_string(player.seat + 1));
  ui::ShowAvatar(avatar, player.avatar);
  SelectGun(gId);
  SetMine(isMySeat);
  isPlaying = true;
  active_skill.SetActive(false);
  emoChat.Owner().SetScale(0.0F);
  canChat = true;
}

void FishPlayerController::SetPlayerLeaveRoom() {
  SetMine(false);
  isPlaying = false;
  Owner().SetActive(false);
}

void FishPlayerController::SetMine(bool isMySeat) {
  mIsMySeat = isMySeat;
  // A held press must not outlive the own seat, or the gun would go on firing for whoever is
  // seated here as own player next.
  mPressed = mPressed && isMySeat;
  for (const Node& control : {btPlus, btMinus, ownTag}) control.SetActive(isMySeat);
  boxCollider->SetEnabled(isMySeat);
}

void FishPlayerController::SetPlayerMoney(int64_t money) const {
  moneyLB->SetText(FormatMoney::formatAddChar(money, ","));
}

void FishPlayerController::SetAutoShot(bool value) const {
  Config.__AUTO_SHOT__ = value;
  skillManager->UpdateIconAuto();
}

void FishPlayerController::SetLockTarget(float timeLockTarget) {
  time_lock_target = timeLockTarget;
  // Zero or a negative time shows no marker. On the own seat, OnFrame hides the marker when the
  // time runs out.
  if (IsLocking()) active_skill.SetActive(true);
}

void FishPlayerController::ShowEmoChat(std::string_view message) {
  // The exchange tests the gate and closes it in one step. EndChat opens it again after three
  // seconds.
  if (!std::exchange(canChat, false)) return;
  emoChat->SetPicture(SceneMain::Instance().fishingGameScriptable.GetEmoChatFish(FishingEmotionNumber(message)));
  TweenScale(emoChat.Owner(), 1.0F, kBubblePopSeconds).Eased(Ease::kOutQuad);
  Owner().Start(EndChat());
}

Sequence FishPlayerController::EndChat() {
  co_await Seconds(kBubbleSeconds);
  canChat = true;
  TweenScale(emoChat.Owner(), 0.0F, kBubblePopSeconds).Eased(Ease::kOutQuad);
}

}  // namespace zv
