// The Easter-egg slot's panel: its buttons, its labels, its automatic mode and the display of a spin.
#pragma once

#include <utility>
#include <vector>

#include "games/minigames/eggslot/egg_view.h"
#include "games/minigames/shell/jackpot_labels.h"
#include "wire/param_object.h"

namespace zv {

struct EggSpin {
  SymbolRows rows;
  std::vector<int> lineNumbers;
  int totalWin = 0;
  bool hasJackpot = false;
};

class EasterEggBehaviour : public Component {
 public:
  explicit EasterEggBehaviour(EggView view) : m_View(std::move(view)) {}

  void SetTablePay(const std::vector<float>& factors) const;
  // For a new bet table, which also ends automatic mode.
  void SetButtonBet(const BetTable& table);
  void ShowLineSelect(int lineCur) const;
  void ShowResult(const EggSpin& spin);
  void StopAutoSpin();
  void SetJackpotLog(const ParamObject& reply) const;

 private:
  void OnCreate() override;
  void BtSpinOnClick();
  void ButtonSelectBet(size_t index);
  void AutoSpinOnClick();
  void GetEasterEggJackpotLog() const;
  static void DestroyEasterEgg();

  void SetImgBtAutoSpin() const;
  void ShowChosenBet();
  void ShowBtSelectBet() const;
  void ShowJackpotByBetCur();
  void ShowNumberLineTotalBet() const;
  void Spin1Turn(const EggSpin& spin);
  Sequence SpinDoneCallBack(EggSpin spin);
  void ShowLineWin(const EggSpin& spin) const;

  EggView m_View;
  BetTable m_Table;
  JackpotMeter m_Jackpot;
  bool autoSpin = false;
  bool has_roll = false;
};

}  // namespace zv
