/*
 * Keeps the skill bar in step with counts, timers and a flag that live in Config. A tap on an item
 * lowers its count and sends the request through FishingGameController, while OnFrame redraws both
 * timers from the seconds left there. The item taps redraw no number, so the labels wait for a
 * call of UpdateNumberSkill.
 */
#include "games/fishing/skill_manager.h"

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "games/fishing/fishing_controller.h"

namespace zv {
namespace {

// A whole of 0 or less gives an empty bar instead of a division by zero; 3 seconds left of 12 give
// 0.25.
float ShareLeft(float left, float whole) { return left > 0 && whole > 0 ? left / whole : 0; }

void ToggleBoard(const Node& board) {
  PlayClick();
  board.SetActive(!board.Active());
}

}  // namespace

std::string FishingEmotionName(int number) {
  return "emo_" + std::to_string(number >= 1 && number <= kFishingEmotions ? number : 0);
}

int FishingEmotionNumber(std::string_view name) {
  // Each candidate is built by FishingEmotionName, so both directions share one spelling.
  for (int number = 1; number <= kFishingEmotions; ++number) {
    if (name == FishingEmotionName(number)) return number;
  }
  return 0;
}

void SkillManager::UpdateIconAuto() const {
  onAuto.SetActive(Config.__AUTO_SHOT__);
  offAuto.SetActive(!Config.__AUTO_SHOT__);
}

void SkillManager::UpdateNumberSkill() const {
  labelForzen->SetText(std::to_string(Config.__SUM_FORZEN__));
  labelLock->SetText(std::to_string(Config.__SUM_LOCK_TARGET__));
}

// The freeze is the whole table's, and is counted down there.
void SkillManager::OnFrame(float delta) {
  float& lockLeft = Config.__TIME_LOCK_TARGET_REMAIN__;
  // The last step may end a little below 0, which ShareLeft draws as empty.
  if (lockLeft > 0) lockLeft -= delta;
  timeLocktarget->SetFill(ShareLeft(lockLeft, Config.__TIME_LOCK_TARGET_REMAIN_MAX__));
  timeForzen->SetFill(ShareLeft(Config.__TIME_FORZEN_REMAIN__, Config.__TIME_FORZEN_REMAIN_MAX__));
}

void SkillManager::ForzenOnClick() {
  PlayClick();
  if (Config.__TIME_FORZEN_REMAIN__ > 0 || Config.__SUM_FORZEN__ <= 0) return;
  --Config.__SUM_FORZEN__;
  FishingGameController::Instance().SendForzenToServer();
}

void SkillManager::LockTargetOnClick() {
  PlayClick();
  if (Config.__SUM_LOCK_TARGET__ <= 0) return;
  --Config.__SUM_LOCK_TARGET__;
  FishingGameController::Instance().SendLocktargetToServer();
}

void SkillManager::AutoShotOnClick() const {
  PlayClick();
  Config.__AUTO_SHOT__ = !Config.__AUTO_SHOT__;
  UpdateIconAuto();
}

void SkillManager::ButtonChatOnClick() const { ToggleBoard(boardChat); }

void SkillManager::ButtonShopOnClick() const { ToggleBoard(boardShop); }

void SkillManager::IconChatOnClick(const Node& go) const {
  ButtonChatOnClick();
  // std::stoi throws on a name that does not begin with a number, so the icons must keep numeric
  // names.
  FishingGameController::Instance().SendChatToServer(std::stoi(go.Name()));
}

}  // namespace zv
