/*
 * Runs a wheel spin from the request to the prize popup. SpinWheel only asks the server; the
 * answer reaches SpinPlay, which sets a target angle, and OnFrame then turns the wheel until
 * ShowResult opens the popup and applies the balance. WheelSpinController stands between callers
 * and the panel, and copes with a panel that has already gone.
 */
#include "account/wheel/wheel_spin_controller.h"

#include "core/audio/audio_manager.h"
#include "core/config/config.h"
#include "core/net/connector.h"
#include "core/scene/scene_main.h"
#include "core/util/format_money.h"

namespace zv {
namespace {

constexpr float kSpinSeconds = 4;
constexpr float kFullTurns = 5 * 360;
constexpr float kPauseBeforeCount = 1.2F;
constexpr float kCountSeconds = 2;
constexpr float kPauseAfterCount = 3;

// Eases from 0 to 1 with no speed at either end, so the wheel starts and stops gently. Halfway it
// gives 0.125 * 4 = 0.5.
float SmootherStep(float a) { return a * a * a * (a * (6 * a - 15) + 10); }

// The id must fit both the wheel and the configured list, because ShowResult uses it as an index
// into that list.
bool IsPrize(int id) { return id >= 0 && id < WheelBehaviour::kSectors && id < std::ssize(Config.__LIST_ITEM_WHEEL__); }

}  // namespace

void WheelSpinController::Init() {
  wheelBehaviour = ReplacePanel("WheelPanel").Get<WheelBehaviour>();
  wheelBehaviour->SetInfoWheel();
}

// The player may have closed the wheel while the request was under way; the prize has been paid all the same.
void WheelSpinController::SpinPlay(int id, int64_t money) const {
  wheelBehaviour ? wheelBehaviour->SpinPlay(id, money) : SceneMain::UpdateMoneyCrossMultiGame(money);
}

void WheelSpinController::SetLbLuotQuay(std::string_view value) const {
  if (wheelBehaviour) wheelBehaviour->SetLbLuotQuay(value);
}

void WheelSpinController::Destroy() const {
  Config.__TURN_ON_MINI_VQMM__ = false;
  m_GameObject.Destroy();
}

void WheelBehaviour::SetInfoWheel() {
  const std::vector<int>& items = Config.__LIST_ITEM_WHEEL__;
  for (size_t k = 0; k < std::min(listItemLb.size(), items.size()); ++k) {
    listItemLb[k]->SetText(FormatMoney::formatShorter(items[k]));
  }
  _isStarted = false;
}

void WheelBehaviour::SpinWheel() const {
  if (!_isStarted) SendMessage("lobby.spine_wheel_play");
  PlayClick();
}

void WheelBehaviour::CloseSpinWheel() {
  PlayClick();
  WheelSpinController::Instance().Destroy();
}

void WheelBehaviour::SpinPlay(int id, int64_t money) {
  // Also for a spin that is still running, which must not bring an older balance back.
  moneyFinal = money;
  if (!IsPrize(id)) return SceneMain::UpdateMoneyCrossMultiGame(money);
  idResult = id;
  _isStarted = true;
  _currentLerpRotationTime = 0;
  // The negative angle turns the wheel back, with five full turns added. Sector 3 lies at 135
  // degrees, so the target is -1935.
  _finalAngle = -(SectorAngle(id) + kFullTurns);
}

void WheelBehaviour::OnFrame(float delta) {
  if (!_isStarted) return;
  _currentLerpRotationTime += delta;
  if (_currentLerpRotationTime > kSpinSeconds) {
    // Clamping makes the easing end at exactly 1, so the last frame lands on the target however
    // long it was.
    _currentLerpRotationTime = kSpinSeconds;
    // The next spin starts from the same resting position without the full turns: -1935 becomes
    // -135. This frame is unaffected, since at 1 the interpolation returns the target.
    _startAngle = std::fmod(_finalAngle, 360.0F);
    ShowResult();
  }
  wheel.SetRotation(std::lerp(_startAngle, _finalAngle, SmootherStep(_currentLerpRotationTime / kSpinSeconds)));
}

void WheelBehaviour::ShowResult() {
  _isStarted = false;
  // Checked again because the configured list is read afresh and may have changed during the spin.
  if (IsPrize(idResult)) {
    CreatePanel("WheelWinMoneyPanel").Get<WheelWinMoney>()->ShowResult(Config.__LIST_ITEM_WHEEL__[idResult]);
  }
  SceneMain::UpdateMoneyCrossMultiGame(moneyFinal);
}

Sequence WheelWinMoney::ShowEffectMoneyLabel(int moneyWin) const {
  co_await Seconds(kPauseBeforeCount);
  PlaySound("minipoker_win");
  co_await SceneMain::ShowEffectMoneyLabel2(labelMoney, 0, moneyWin, kCountSeconds, ".");
  co_await Seconds(kPauseAfterCount);
  Owner().Destroy();
}

}  // namespace zv
