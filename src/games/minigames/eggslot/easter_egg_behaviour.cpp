/*
 * Runs the slot's panel: button presses go to the controller singleton, and the controller's
 * replies come back as calls that change labels, reels and banners. The stake lives in the
 * controller, so the display methods read it from there and need it set first. A spin passes from
 * the reels to SpinDoneCallBack, which reopens betting and, in automatic mode, starts the next
 * spin.
 */
#include "games/minigames/eggslot/easter_egg_behaviour.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/ui/board_fade.h"
#include "core/util/format_money.h"
#include "games/minigames/eggslot/easter_egg_controller.h"
#include "games/minigames/shell/jackpot_log.h"
#include "games/minigames/shell/win_banner.h"

namespace zv {
namespace {

EasterEggController& Game() { return EasterEggController::Instance(); }

}  // namespace

void EasterEggBehaviour::OnCreate() {
  m_Jackpot = {m_View.jackpotLabel, kJackpotCountSeconds};
  const auto bindWithSound = [](const Node& button, auto action) {
    cabinet::Bind(button, [action] {
      action();
      PlaySound("slot_button");
    });
  };
  bindWithSound(m_View.spin, [this] { BtSpinOnClick(); });
  bindWithSound(m_View.moreLines, [] { Game().PlusButtonOnClick(); });
  bindWithSound(m_View.fewerLines, [] { Game().MinusButtonOnClick(); });
  for (size_t i = 0; i < m_View.listBtBet.size(); ++i) {
    bindWithSound(m_View.listBtBet[i], [this, i] { ButtonSelectBet(i); });
  }
  // Bound without the extra sound, because both branches of AutoSpinOnClick already lead to one.
  cabinet::Bind(m_View.autoSpin, [this] { AutoSpinOnClick(); });
  cabinet::Bind(m_View.openLog, [this] { GetEasterEggJackpotLog(); });
  cabinet::Bind(m_View.close, [] { DestroyEasterEgg(); });
}

void EasterEggBehaviour::SetTablePay(const std::vector<float>& factors) const {
  for (size_t i = 0; i < std::min(factors.size(), m_View.listTablePay.size()); ++i) {
    m_View.listTablePay[i]->SetText(fmt::format("x{}", factors[i]));
  }
}

// The caller must have put the new stake in the controller already, since ShowChosenBet reads the
// bet and the lines from there.
void EasterEggBehaviour::SetButtonBet(const BetTable& table) {
  m_Table = table;
  has_roll = false;
  StopAutoSpin();
  ShowChosenBet();
}

void EasterEggBehaviour::ButtonSelectBet(size_t index) {
  // A button beyond the table's bets does nothing: with two bets, index 2 returns here.
  if (index >= m_Table.bets.size()) return;
  Game().SetCurrentBet(m_Table.bets[index]);
  ShowChosenBet();
}

void EasterEggBehaviour::ShowChosenBet() {
  ShowBtSelectBet();
  ShowNumberLineTotalBet();
  ShowJackpotByBetCur();
}

void EasterEggBehaviour::ShowBtSelectBet() const {
  const int chosen = Game().Stake().bet;
  for (size_t i = 0; i < std::min(m_Table.bets.size(), m_View.listBtBet.size()); ++i) {
    m_View.listBtBet[i].Child(0).SetActive(m_Table.bets[i] == chosen);
    m_View.listBtBet[i].Child(1).Get<Label>()->SetText(FormatMoney::formatShorter(m_Table.bets[i]));
  }
}

void EasterEggBehaviour::ShowJackpotByBetCur() {
  // A bet without a jackpot in the table leaves the meter at its last figure.
  if (const auto jackpot = m_Table.JackpotOf(Game().Stake().bet)) m_Jackpot.CountTo(*jackpot);
}

void EasterEggBehaviour::ShowLineSelect(int lineCur) const {
  m_View.reels->EnableLines(lineCur);
  ShowNumberLineTotalBet();
}

void EasterEggBehaviour::ShowNumberLineTotalBet() const {
  m_View.numberLineLabel->SetText(std::to_string(Game().Stake().lines));
  m_View.totalBet->SetText(Dotted(Game().Stake().Total()));
}

void EasterEggBehaviour::BtSpinOnClick() {
  has_roll = true;
  Game().BtSpinOnClick();
}

void EasterEggBehaviour::AutoSpinOnClick() {
  autoSpin = !autoSpin;
  SetImgBtAutoSpin();
  // While a spin is under way the flag alone is enough, as SpinDoneCallBack reads it at the end.
  // Otherwise the first spin has to be started here.
  has_roll ? PlaySound("slot_button") : BtSpinOnClick();
}

void EasterEggBehaviour::StopAutoSpin() {
  autoSpin = false;
  SetImgBtAutoSpin();
}

void EasterEggBehaviour::SetImgBtAutoSpin() const { cabinet::ShowAuto(m_View.autoSpin, autoSpin); }

void EasterEggBehaviour::ShowResult(const EggSpin& spin) {
  has_roll = true;
  Spin1Turn(spin);
}

void EasterEggBehaviour::Spin1Turn(const EggSpin& spin) {
  PlaySound("slot_spin");
  // The callback keeps its own copy of the spin, because the reference may be gone by the time the
  // reels stop.
  m_View.reels->Spin(spin.rows, [this, spin] { Owner().Start(SpinDoneCallBack(spin)); });
}

Sequence EasterEggBehaviour::SpinDoneCallBack(EggSpin spin) {
  if (spin.totalWin > 0 || spin.hasJackpot) {
    ShowLineWin(spin);
    co_await Seconds(kWinDisplaySeconds);
  }
  // Betting must reopen before the automatic spin, since the controller sends no bet while canBet
  // is false. has_roll is cleared first because BtSpinOnClick sets it again.
  has_roll = false;
  Game().SetCanBet(true);
  if (autoSpin) BtSpinOnClick();
}

void EasterEggBehaviour::ShowLineWin(const EggSpin& spin) const {
  for (const int number : spin.lineNumbers) m_View.reels->ShowLines(PaylineIndex(number), true);
  ShowWinBanner(m_View.banners, {spin.totalWin, Game().Stake().Total(), spin.hasJackpot}, [] { Game().ShowWin(); });
}

void EasterEggBehaviour::DestroyEasterEgg() { Game().Destroy(); }

void EasterEggBehaviour::GetEasterEggJackpotLog() const {
  SendMessage("lobby.easter_egg_jackpot_log");
  FadeBoard(m_View.log, true);
}

void EasterEggBehaviour::SetJackpotLog(const ParamObject& reply) const {
  FillJackpotLog(m_View.log, reply, "yyy/MM/dd HH:mm:ss");
}

}  // namespace zv
