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
  bindWithSound(m_View.spin, [this] { RequestSpin(); });
  bindWithSound(m_View.moreLines, [] { Game().StepLines(1); });
  bindWithSound(m_View.fewerLines, [] { Game().StepLines(-1); });
  for (size_t i = 0; i < m_View.listBtBet.size(); ++i) {
    bindWithSound(m_View.listBtBet[i], [this, i] { ButtonSelectBet(i); });
  }
  cabinet::Bind(m_View.autoSpin, [this] { AutoSpinOnClick(); });
  cabinet::Bind(m_View.openLog, [this] { GetEasterEggJackpotLog(); });
  cabinet::Bind(m_View.close, [] { Game().Destroy(); });
}

void EasterEggBehaviour::SetTablePay(const std::vector<float>& factors) const {
  for (size_t i = 0; i < std::min(factors.size(), m_View.listTablePay.size()); ++i) {
    m_View.listTablePay[i]->SetText(fmt::format("x{}", factors[i]));
  }
}

void EasterEggBehaviour::SetButtonBet(const BetTable& table) {
  m_Table = table;
  has_roll = false;
  StopAutoSpin();
  ShowChosenBet();
}

void EasterEggBehaviour::ButtonSelectBet(size_t index) {
  if (index >= m_Table.bets.size()) return;
  Game().SetCurrentBet(m_Table.bets[index]);
  ShowChosenBet();
}

void EasterEggBehaviour::ShowChosenBet() {
  const int chosen = Game().Stake().bet;
  for (size_t i = 0; i < std::min(m_Table.bets.size(), m_View.listBtBet.size()); ++i) {
    m_View.listBtBet[i].Child(0).SetActive(m_Table.bets[i] == chosen);
    m_View.listBtBet[i].Child(1).Get<Label>()->SetText(FormatMoney::formatShorter(m_Table.bets[i]));
  }
  ShowNumberLineTotalBet();
  if (const auto jackpot = m_Table.JackpotOf(chosen)) m_Jackpot.CountTo(*jackpot);
}

void EasterEggBehaviour::ShowLineSelect(int lineCur) const {
  m_View.reels->EnableLines(lineCur);
  ShowNumberLineTotalBet();
}

void EasterEggBehaviour::ShowNumberLineTotalBet() const {
  m_View.numberLineLabel->SetText(std::to_string(Game().Stake().lines));
  m_View.totalBet->SetText(Dotted(Game().Stake().Total()));
}

void EasterEggBehaviour::RequestSpin() {
  has_roll = true;
  Game().BtSpinOnClick();
}

void EasterEggBehaviour::AutoSpinOnClick() {
  autoSpin = !autoSpin;
  cabinet::ShowAuto(m_View.autoSpin, autoSpin);
  has_roll ? PlaySound("slot_button") : RequestSpin();
}

void EasterEggBehaviour::StopAutoSpin() {
  autoSpin = false;
  cabinet::ShowAuto(m_View.autoSpin, false);
}

void EasterEggBehaviour::ShowResult(const EggSpin& spin) {
  has_roll = true;
  PlaySound("slot_spin");
  m_View.reels->Spin(spin.rows, [this, spin] { Owner().Start(SpinDoneCallBack(spin)); });
}

Sequence EasterEggBehaviour::SpinDoneCallBack(EggSpin spin) {
  if (spin.totalWin > 0 || spin.hasJackpot) {
    for (const int number : spin.lineNumbers) m_View.reels->ShowLines(PaylineIndex(number), true);
    ShowWinBanner(m_View.banners, {spin.totalWin, Game().Stake().Total(), spin.hasJackpot}, [] { Game().ShowWin(); });
    co_await Seconds(kWinDisplaySeconds);
  }
  has_roll = false;
  Game().SetCanBet(true);
  if (autoSpin) RequestSpin();
}

void EasterEggBehaviour::GetEasterEggJackpotLog() const {
  SendMessage("lobby.easter_egg_jackpot_log");
  FadeBoard(m_View.log, true);
}

void EasterEggBehaviour::SetJackpotLog(const ParamObject& reply) const {
  FillJackpotLog(m_View.log, reply, "yyy/MM/dd hh:mm:ss");
}

}  // namespace zv
