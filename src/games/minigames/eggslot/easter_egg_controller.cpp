/*
 * Turns server replies into the slot's state and the player's presses into bets. Table info sets
 * the stake and opens betting; a press closes it and sends the bet; the reply holds the win and
 * hands the spin to the panel. The panel reopens betting when the display ends, and a refusal
 * reopens it at once.
 */
#include "games/minigames/eggslot/easter_egg_controller.h"

#include "core/audio/audio_manager.h"
#include "core/net/reply_table.h"

namespace zv {

void EasterEggController::Init(const Room& room) {
  easterEggBehaviour = OpenTable(room).Get<EasterEggBehaviour>();
  canBet = false;
}

void EasterEggController::Update(float /*delta*/) {
  if (m_GameObject) TakeReply();
}

bool EasterEggController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<EasterEggController> replies{
      {"easteregg_get_table_info", &EasterEggController::OnTableInfo},
      {"easteregg_bet", &EasterEggController::OnBet},
      {"easter_egg_jackpot_log", &EasterEggController::OnJackpotLog},
  };
  return m_GameObject && replies.Dispatch(*this, extCmd, extParams);
}

void EasterEggController::BtSpinOnClick() {
  if (!m_GameObject) return;
  PlaySound("slot_button");
  // Clearing the flag in the same step keeps a second press from sending another bet before this
  // one is settled.
  if (std::exchange(canBet, false)) PlaceBet(m_Stake.Request());
}

void EasterEggController::StepLines(int step) {
  m_Stake.StepLines(step);
  easterEggBehaviour->ShowLineSelect(m_Stake.lines);
}

void EasterEggController::SetTablePay(std::vector<float> factor_arr) const {
  // Factors of zero or less go and the rest run from the highest, to match symbols numbered from
  // the best paid: {0, 5, 20} becomes {20, 5}.
  std::erase_if(factor_arr, [](float factor) { return !(factor > 0); });
  std::ranges::sort(factor_arr, std::greater());
  easterEggBehaviour->SetTablePay(factor_arr);
}

void EasterEggController::OnTableInfo(const ParamObject& params) {
  const BetTable table = BetTable::ReadSorted(params);
  SetTablePay(params.GetFloatArray("factor_arr"));
  m_Stake = {.bet = table.FirstLevel()};
  easterEggBehaviour->SetButtonBet(table);
  canBet = !table.bets.empty();
}

void EasterEggController::OnBetAccepted(const ParamObject& params) {
  EggSpin spin{ReadSymbolRows(params, kEggReels), params.GetIntArray("arr_line_win"), params.GetInt("total_money_win")};
  // A total of 5000 against a money_win of 3000 marks a jackpot; equal amounts do not.
  spin.hasJackpot = spin.totalWin > params.GetInt("money_win");
  // This game's server counts its rows from the bottom.
  std::ranges::reverse(spin.rows);
  m_Win.Hold(params.GetLong("money"), spin.totalWin);
  easterEggBehaviour->ShowResult(spin);
}

void EasterEggController::OnBetRefused() {
  canBet = true;
  easterEggBehaviour->StopAutoSpin();
}

}  // namespace zv
