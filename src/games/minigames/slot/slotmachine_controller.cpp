/*
 * Connects the slot machine's buttons and server replies to its stake, its jackpot meter and the
 * playback of spins. Init opens the panel with betting shut, and the table info opens it. From
 * then on canBet passes round a circle: BtSpinOnClick clears it and places the bet, the accepted
 * reply starts Spin1Turn, and the end of the playback or a refusal sets it again. Auto spin merely
 * tries the spin button's action on each update, and the flag holds it back.
 */
#include "games/minigames/slot/slotmachine_controller.h"

#include "core/audio/audio_manager.h"
#include "core/net/jackpots.h"
#include "core/net/reply_table.h"
#include "core/ui/board_fade.h"
#include "core/util/format_money.h"
#include "core/util/saturating.h"
#include "games/minigames/shell/board.h"
#include "games/minigames/shell/jackpot_log.h"

namespace zv {
namespace {

// Shared by the scan in Init and the reply table, which must name the same command.
constexpr std::string_view kLeaveReply = "slotmachine_leave_room";

}  // namespace

void SlotmachineController::Init(const Room& room) {
  AudioManager::Instance().PlayBGMusicMiniGames("slot_bg");
  // The answer to the last leave came when the game was closed, and would close this opening at once.
  Connector::Instance().m_Response.Scan([](std::string_view cmd, const ParamObject&) { return cmd == kLeaveReply; });
  m_View = SlotView{OpenTable(room)};
  m_Jackpot = {m_View->jackpot, kJackpotCountSeconds};
  // The controller can be opened again, so turns left from the last opening must not play in this
  // one. Betting waits for OnTableInfo.
  m_FreeSpins.clear();
  canBet = isAutoSpin = false;
  BindButtons();
}

// The click sound is part of the binding and not of the handlers, so the spins that Update starts
// by itself are silent.
void SlotmachineController::BindButtons() {
  const auto bind = [](const Node& button, auto action) {
    cabinet::Bind(button, [action] {
      PlaySound("slot_button");
      action();
    });
  };
  bind(m_View->spin, [this] { BtSpinOnClick(); });
  bind(m_View->autoSpin, [this] { BtAutoSpinOnClick(); });
  bind(m_View->openLog, [this] { BtTopRankOnClick(); });
  bind(m_View->openGuide, [this] { BtGuideOnClick(); });
  bind(m_View->close, [this] { CloseOnClick(); });
  bind(m_View->lines.more, [this] { addLineOnClick(); });
  bind(m_View->lines.less, [this] { minusLineOnClick(); });
  bind(m_View->bet.more, [this] { addBetOnClick(); });
  bind(m_View->bet.less, [this] { minusBetOnClick(); });
}

void SlotmachineController::Update(float /*delta*/) {
  if (!m_GameObject) return;
  TakeReply();
  if (isAutoSpin) BtSpinOnClick();
}

bool SlotmachineController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<SlotmachineController> replies{
      {"slotmachine_get_table_info", &SlotmachineController::OnTableInfo},
      {"slotmachine_bet", &SlotmachineController::OnBet},
      {"slotmachine_update_jackpot", &SlotmachineController::OnUpdateJackpot},
      {"slotmachine_jackpot_log", &SlotmachineController::OnJackpotLog},
      {kLeaveReply, &SlotmachineController::OnLeaveRoom},
  };
  // With no panel the reply is left unhandled: the handlers write to nodes that exist only while
  // it is open.
  return m_GameObject && replies.Dispatch(*this, extCmd, extParams);
}

// Stops nothing, so that what a spin still shows runs on while the panel fades; the close button and the leave
// reply stop it first.
void SlotmachineController::Destroy(bool update_money) { CloseTable(update_money); }

// Keeps the layers apart inside the panel: at depth 10 the window and the free spin effect get 11,
// and the overlay with its banners and sheets 12, above both.
void SlotmachineController::SetDepthPanel(int depth) const {
  if (!m_GameObject) return;
  SetPanelDepth(m_GameObject, depth);
  SetPanelDepth(m_View->window, depth + 1);
  SetPanelDepth(m_View->overlay, depth + 2);
  SetPanelDepth(m_View->freeSpinEffect, depth + 1);
}

void SlotmachineController::BtSpinOnClick() {
  if (!canBet || !m_FreeSpins.empty()) return;
  // Cleared before the bet goes out, so that neither a second tap nor the next update sends
  // another while this one is pending.
  canBet = false;
  PlaceBet(m_Stake.Request());
}

void SlotmachineController::SetAutoSpin(bool on) {
  isAutoSpin = on;
  cabinet::ShowAuto(m_View->autoSpin, on);
}

void SlotmachineController::BtTopRankOnClick() const {
  // Only asks for the log; the board fades in at once and OnJackpotLog fills it when the answer
  // comes.
  SendMessage("lobby.slotmachine_jackpot_log");
  FadeBoard(m_View->log, true);
}

void SlotmachineController::BtGuideOnClick() const { FadeBoard(m_View->guide, true); }

void SlotmachineController::CloseOnClick() {
  AudioManager::Instance().PlayBGMusicBySetting();
  StopKept();
  Destroy(true);
}

void SlotmachineController::StepLines(int step) {
  m_Stake.StepLines(step);
  m_View->reels->EnableLines(m_Stake.lines);
  SetBetInfo();
}

void SlotmachineController::StepBet(int step) {
  m_Stake.bet = m_Table.LevelFrom(m_Stake.bet, step);
  SetBetInfo();
}

void SlotmachineController::SetBetInfo() {
  m_View->lines.value->SetText(std::to_string(m_Stake.lines));
  m_View->bet.value->SetText(FormatMoney::formatShorter(m_Stake.bet));
  m_View->totalBet->SetText(Dotted(m_Stake.Total()));
  // Each bet level has its own jackpot. Where the table knows none for this bet, the meter keeps
  // what it shows.
  if (const auto jackpot = m_Table.JackpotOf(m_Stake.bet)) m_Jackpot.CountTo(*jackpot);
}

// Factors come as one flat list, five to a symbol. Index 52 is symbol 10, cell 2: three scatters,
// and a factor of 8 there reads "8 spin". A short list leaves the remaining cells as they were,
// and a list that is too long is cut off.
void SlotmachineController::SetTablePay(const std::vector<int>& factors) const {
  for (int i = 0; i < kSlotSymbols * kSlotReels && i < std::ssize(factors); ++i) {
    if (factors[i] <= 0) continue;
    const int symbol = i / kSlotReels;
    const Node cell = m_View->payTable.Child(symbol).Child(i % kSlotReels);
    cell.SetActive(true).Get<Label>()->SetText(PayText(symbol, factors[i]));
  }
  // Runs after the cells are set, because a note may show only in a row where no cell became
  // active.
  for (const Node& row : m_View->payTable.Children()) {
    if (const Handle<Label> note = row.Get<Label>())
      note->SetEnabled(std::ranges::none_of(row.Children(), &Node::Active));
  }
}

void SlotmachineController::OnTableInfo(const ParamObject& params) {
  const std::vector<int> factors = params.GetIntArray("factor_arr");
  m_Table = BetTable::ReadSorted(params);
  m_Stake = {.bet = m_Table.FirstLevel()};
  SetTablePay(factors);
  SetBetInfo();
  // A table without bet levels leaves the spin button dead, since there is nothing to stake.
  canBet = !m_Table.bets.empty();
}

void SlotmachineController::OnBetAccepted(const ParamObject& params) {
  const SlotTurn turn = SlotTurn::ReadPaid(params);
  const std::vector<SlotTurn> freeSpins = SlotTurn::ReadFree(params);
  const int64_t won = SaturatingAdd(params.GetInt("total_money_win"), turn.jackpot);
  // The win is held back here, before the reels turn, and released by the playback once it has
  // been shown.
  m_Win.Hold(params.GetLong("money"), won);
  // Queued before the roll starts, as SpinDoneCallBack looks at the queue to choose between a free
  // spin and the end of the round.
  if (!freeSpins.empty()) m_FreeSpins.assign(freeSpins.begin(), freeSpins.end());
  Spin1Turn(turn);
}

// Auto spin has to go off along with the reopening of bets, or the next update would send the
// refused bet again.
void SlotmachineController::OnBetRefused() {
  canBet = true;
  SetAutoSpin(false);
}

void SlotmachineController::OnUpdateJackpot(const ParamObject& params) {
  m_Table.jackpots = BetTable::ReadJackpots(params);
  StoreJackpots(params, Config.__JACKPOT_SLOTMACHINE__);
  // Run for its last step: the meter then counts to the new jackpot of the current bet.
  SetBetInfo();
}

void SlotmachineController::OnJackpotLog(const ParamObject& params) const {
  FillJackpotLog(m_View->log, params, "yyy/MM/dd HH:mm:ss");
}

void SlotmachineController::OnLeaveRoom() {
  OpenFlag(kGame) = false;
  StopKept();
  Destroy(true);
}

}  // namespace zv
