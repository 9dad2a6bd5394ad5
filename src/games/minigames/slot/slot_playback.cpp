// What the slot machine shows of a spin: the roll, the win, the bonus game, the free spins and the winning lines.

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/ui/board_fade.h"
#include "core/util/format_money.h"
#include "core/util/saturating.h"
#include "games/minigames/shell/win_banner.h"
#include "games/minigames/slot/slotmachine_controller.h"

namespace zv {
namespace {

constexpr float kBreathSeconds = 1.5F;
constexpr int kLineCycles = 3;
constexpr float kSecondsPerLine = 2;
constexpr float kSecondsBetweenCycles = 1;

}  // namespace

// A new roll ends whatever was still showing of the one before.
void SlotmachineController::Spin1Turn(const SlotTurn& turn) {
  PlaySound("slot_spin");
  // Has to come before the board is hidden: Hide clears the flag that a waiting Play watches, and
  // Play would take that for a pick.
  StopKept();
  m_View->freeSpinEffect.SetActive(false);
  m_View->bonus->Hide();
  // The turn is captured by value because the reels call back after the caller's own turn may be
  // gone.
  m_View->reels->Spin(turn.rows, [this, turn] {
    if (!IsClosed()) Keep(SpinDoneCallBack(turn));
  });
}

// Takes its turn by value, as a reference might not outlive the first wait. Decides what follows a
// roll: banner, then bonus, then either the next free spin or the lines. Bets stay shut until the
// last free spin is over.
Sequence SlotmachineController::SpinDoneCallBack(SlotTurn turn) {
  if (m_FreeSpins.empty()) FadeBoard(m_View->freeSpinsLeft, false);
  if (turn.win > 0 || turn.jackpot > 0) {
    ShowResult(turn);
    co_await Seconds(kWinDisplaySeconds);
  }
  if (turn.bonus > 0) {
    co_await m_View->bonus->Play(turn.bonus, [this] { m_Win.Release(); });
    m_View->reels->HideLines();
  }
  if (!m_FreeSpins.empty()) {
    co_await Seconds(kBreathSeconds);
    co_await ShowFreeSpinBonus();
    co_return;
  }
  // The banner or the bonus game may have released the win already; a spin that had neither still
  // holds it here.
  if (m_Win.IsHeld()) m_Win.Release();
  canBet = true;
  if (turn.bonus > 0) co_return;
  co_await Seconds(kBreathSeconds);
  co_await ShowLineWin(turn.lines);
}

void SlotmachineController::ShowResult(const SlotTurn& turn) {
  for (const SlotTurn::WinningLine& line : turn.lines) m_View->reels->ShowLines(line.index, true);
  const bool isJackpot = turn.jackpot > 0;
  // A win of 500 with a jackpot of 20000 is announced as 20500; the sum saturates instead of
  // overflowing.
  const int64_t amount = SaturatingAdd(turn.win, isJackpot ? turn.jackpot : 0);
  ShowWinBanner(m_View->overlay, {amount, m_Stake.Total(), isJackpot}, [this, amount] {
    m_Win.Release();
    m_View->lastWin->SetText(Dotted(amount));
  });
}

// With two winning lines this lasts 3 x (2 x 2 + 1) = 15 seconds, unless a new roll stops it
// earlier.
Sequence SlotmachineController::ShowLineWin(std::vector<SlotTurn::WinningLine> lines) const {
  const ReelSet& reels = *m_View->reels;
  reels.HideLines();
  for (int cycle = 0; cycle < kLineCycles; ++cycle) {
    for (const SlotTurn::WinningLine& line : lines) {
      reels.ShowLineAndItem(line.index, true, line.symbols);
      co_await Seconds(kSecondsPerLine);
      reels.HideLines();
    }
    co_await Seconds(kSecondsBetweenCycles);
  }
  reels.HideLines();
}

Sequence SlotmachineController::ShowFreeSpinBonus() {
  const Handle<Animator> effect = m_View->freeSpinEffect.SetActive(true).Get<Animator>();
  effect->Play("ani_1");
  co_await Seconds(kFreeSpinEntrySeconds);
  // The queue still holds the turn about to start, so three queued turns read "2 Free Spin". The
  // caller has checked that it is not empty, which keeps the subtraction from wrapping round.
  if (const size_t afterThis = m_FreeSpins.size() - 1; afterThis > 0) {
    m_View->freeSpinsLeft.Get<Label>()->SetText(fmt::format("{} Free Spin", afterThis));
    FadeBoard(m_View->freeSpinsLeft, true);
  }
  effect->Play("ani_2");
  co_await Seconds(kFreeSpinExitSeconds);
  const SlotTurn turn = std::move(m_FreeSpins.front());
  // Taken off before the roll, so that SpinDoneCallBack finds only the turns still to come when it
  // tests the queue.
  m_FreeSpins.pop_front();
  Spin1Turn(turn);
}

}  // namespace zv
