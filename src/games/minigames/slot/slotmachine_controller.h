// The slot machine: five reels, twenty paylines, free spins and a bonus game.
#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "games/minigames/shell/jackpot_game.h"
#include "games/minigames/shell/jackpot_labels.h"
#include "games/minigames/slot/slot_view.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

// Holds the state of one open slot machine, with its methods split over two source files. The
// controls and replies change the stake and fill m_FreeSpins; the playback empties that queue one
// turn at a time. Both sides meet in canBet, which is false from the placing of a bet until its
// playback lets the player bet again.
class SlotmachineController : public JackpotGame<SlotmachineController, MiniGame::kSlotMachine> {
 public:
  SlotmachineController() : JackpotGame("slotmachine") {}

  void Init(const Room& room);
  void Update(float delta);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  void Destroy(bool update_money);
  void SetDepthPanel(int depth) const;

 private:
  // Lets the base class call private handlers such as OnBetAccepted and OnBetRefused, which
  // nothing in this class calls.
  friend JackpotGame;

  // Controls and replies (slotmachine_controller.cpp).
  void BindButtons();
  // Called by the button and, under auto spin, by Update, so it must do nothing whenever a bet is
  // not allowed.
  void BtSpinOnClick();
  void BtAutoSpinOnClick() { SetAutoSpin(!isAutoSpin); }
  void BtTopRankOnClick() const;
  void BtGuideOnClick() const;
  void CloseOnClick();
  void addLineOnClick() { StepLines(1); }
  void minusLineOnClick() { StepLines(-1); }
  void addBetOnClick() { StepBet(1); }
  void minusBetOnClick() { StepBet(-1); }
  void SetAutoSpin(bool on);
  void StepLines(int step);
  void StepBet(int step);
  void SetBetInfo();
  void SetTablePay(const std::vector<int>& factors) const;

  void OnTableInfo(const ParamObject& params);
  void OnBetAccepted(const ParamObject& params);
  void OnBetRefused();
  void OnUpdateJackpot(const ParamObject& params);
  void OnJackpotLog(const ParamObject& params) const;
  void OnLeaveRoom();

  // Playing a spin back (slot_playback.cpp).
  void Spin1Turn(const SlotTurn& turn);
  Sequence SpinDoneCallBack(SlotTurn turn);
  void ShowResult(const SlotTurn& turn);
  Sequence ShowLineWin(std::vector<SlotTurn::WinningLine> lines) const;
  Sequence ShowFreeSpinBonus();

  // Empty until the first Init, which puts in a new view for each opening.
  std::optional<SlotView> m_View;  // good while the panel is there
  BetTable m_Table;
  LineStake m_Stake;
  JackpotMeter m_Jackpot;
  std::deque<SlotTurn> m_FreeSpins;  // still to be played
  // Also false before the table info has come, and through a whole run of free spins.
  bool canBet = false;
  bool isAutoSpin = false;
};

}  // namespace zv
