// The Easter-egg slot, of three reels and twenty paylines: its protocol and the player's stake.
#pragma once

#include <string_view>
#include <vector>

#include "games/minigames/eggslot/easter_egg_behaviour.h"
#include "games/minigames/shell/jackpot_game.h"
#include "platform/net/game_client.h"
#include "wire/param_object.h"

namespace zv {

class EasterEggController : public JackpotGame<EasterEggController, MiniGame::kEasterEgg> {
 public:
  EasterEggController() : JackpotGame("easteregg") {}

  void Init(const Room& room);
  void Update(float delta);
  bool UpdateResponse(std::string_view extCmd, const ParamObject& extParams);
  void Destroy() { CloseTable(m_Win.IsHeld()); }

  // For the panel.
  void BtSpinOnClick();
  void MinusButtonOnClick() { StepLines(-1); }
  void PlusButtonOnClick() { StepLines(1); }
  void SetCurrentBet(int curBet) { m_Stake.bet = curBet; }
  void SetCanBet(bool cb) { canBet = cb; }
  const LineStake& Stake() const { return m_Stake; }
  // Lets the last spin's win into the balance.
  void ShowWin() { m_Win.Release(); }

 private:
  friend JackpotGame;

  void StepLines(int step);
  void SetTablePay(std::vector<float> factor_arr) const;

  void OnTableInfo(const ParamObject& params);
  void OnBetAccepted(const ParamObject& params);
  void OnBetRefused();
  void OnJackpotLog(const ParamObject& params) const { easterEggBehaviour->SetJackpotLog(params); }

  Handle<EasterEggBehaviour> easterEggBehaviour;
  LineStake m_Stake;
  bool canBet = false;
};

}  // namespace zv
