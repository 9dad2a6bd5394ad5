// Tài Xỉu, the overlay game of big or small on three dice.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>

#include "games/minigames/shell/mini_game_controller.h"
#include "games/minigames/taixiu/tai_xiu_view.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

// BtNanOnClick works only in MATCH_PLAYING and answers a press in another state with the wait
// message.
enum class StateTaiXiu { INIT, MATCH_PLAYING, FINISH_MATCH };

// Keeps the state of the running session beside the handles of the panel. The reveal starts in
// bowlAction and reaches showResult either straight after the shake or, with the squeeze on,
// through StepSqueeze.
class MiniTaiXiuController : public MiniGameController<MiniTaiXiuController, MiniGame::kTaiXiu> {
 public:
  void Init(const Room& room);
  void Update(float delta);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  void Destroy(bool update_money);
  void SetDepthPanel(int depth) const;

 private:
  // The sides as the wire names them.
  static constexpr int kNoSide = -1;
  // These values go into listHistory too, as showResult records each winner by them.
  static constexpr int kXiu = 0;
  static constexpr int kTai = 1;
  static constexpr std::string_view kWaitForNextSession = "Vui lòng đợi phiên chơi mới!";

  struct Totals;

  // Sessions, bets and the log (tai_xiu_controller.cpp).
  void OnTableInfo(const ParamObject& params);
  void OnUpdateMatch(const ParamObject& params) const;
  void OnNewMatch(const ParamObject& params);
  void OnBet(const ParamObject& params);
  void OnResultMatch(const ParamObject& params);
  void OnFinishMatch(const ParamObject& params);
  void OnLog(const ParamObject& params) const;

  void BindButtons();
  void CloseButtonOnClick();
  void DatTaiOnClick() { ChooseSide(kTai); }
  void DatXiuOnClick() { ChooseSide(kXiu); }
  void ButtonBetOnClick(const Node& go);
  static void BtLogTaiXiuOnClick();
  void BtRuleOnClick() const;

  void ChooseSide(int side);
  void ShowExpectedBet() const;
  void ResetSideButtons() const;
  void ShowSession(int64_t session, const Totals& totals, int64_t ownTai, int64_t ownXiu);
  void ShowTotals(const Totals& totals) const;
  void ShowHistory() const;
  void StopCountdown();
  void StepCountdown(float delta);
  void StepWaitingBar(float delta);
  void Say(std::string_view message) const { m_View.toast->ShowSysDialog(message, kToastSeconds); }
  // A value other than kTai, kNoSide included, gives the Xỉu side, so rule out kNoSide before
  // calling.
  const TaiXiuView::Side& SideView(int side) const { return side == kTai ? m_View.tai : m_View.xiu; }

  // The shake, the squeeze and the result (tai_xiu_reveal.cpp).
  void BtNanOnClick();
  Sequence bowlAction();
  void StepSqueeze(float delta);
  void showResultNan();
  void showResult();
  void hideResult();
  void ShowEffectWinLoseMoney();
  void RemoveTweenAlPhaTaiXiu() const;
  int DiceSum() const { return resultDice[0] + resultDice[1] + resultDice[2]; }

  TaiXiuView m_View;
  StateTaiXiu mGameState = StateTaiXiu::INIT;
  // Faces count from 1, because the reveal subtracts 1 to find the picture. They must be in place
  // before the shake ends, when bowlAction goes on to read them.
  std::array<int, 3> resultDice{1, 1, 1};
  // A win takes precedence over moneyLose when the amount floats up, and hideResult clears both.
  int64_t moneyWin = 0;
  int64_t moneyLose = 0;
  // True from the moment the dice are turned on, even while the bowl still covers them, until
  // hideResult.
  bool isShowResult = false;
  int _sessionType = kNoSide;
  int64_t _moneyExpectedBet = 0;
  bool _chooseBetTai = true;
  float _timeRemain = 0;
  float _timeRemainToStart = 0;
  float _timeRemainToStartConst = 0;
  // True only while bowlAction waits for the shake to end.
  bool isRunAnimi = false;
  bool isNan = false;
  // Seconds left to drag the bowl away; at zero or below no squeeze is running and StepSqueeze
  // does nothing.
  float timeOutNan = 0;
  std::deque<int> listHistory;  // the winning sides, oldest first
};

}  // namespace zv
