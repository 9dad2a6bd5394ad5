/*
 * Drives the mini Poker panel from presses, frames and server replies. Init wires a fresh panel; a
 * pull then clears canSpin and sends a bet. An accepted bet starts Reveal, which releases the win
 * and sets canSpin again, while a refusal sets it at once. Update takes replies and pulls the
 * lever itself in automatic mode. When the bet or the jackpots change, the meter counts from the
 * old figure to the new one.
 */
#include "games/minigames/minipoker/minipoker_controller.h"

#include "core/audio/audio_manager.h"
#include "core/net/jackpots.h"
#include "core/net/reply_table.h"
#include "core/ui/board_fade.h"
#include "core/util/format_money.h"
#include "engine/scene/stage.h"
#include "games/minigames/shell/board.h"
#include "games/minigames/shell/cabinet.h"
#include "games/minigames/shell/jackpot_log.h"
#include "games/tables/framework/card.h"

namespace zv {
namespace {

constexpr float kJackpotSeconds = 0.5F;
constexpr float kLeastSecondsBetweenPulls = 1;

}  // namespace

void MiniPokerController::Init(const Room& room) {
  m_View = MiniPokerView{OpenTable(room)};
  m_Jackpot = {m_View->jackpot, kJackpotSeconds};
  m_Table.jackpots.clear();
  // Each pull starts from this rest position, so a press during the lever's travel cannot make it
  // drift.
  positionOldSpin = m_View->lever.Position();
  canSpin = true;
  autoSpin = false;
  countTime1s = 0;
  BindButtons();

  std::vector<int> cards(kMiniPokerCards);
  // Drawn independently, so a card may appear twice; these faces are only for show until the first
  // deal.
  std::ranges::generate(cards, [] { return RandomInt(0, kDeckSize); });
  ShowFaces(cards);
}

void MiniPokerController::BindButtons() {
  for (int i = 0; i < kMiniPokerBets; ++i) cabinet::Bind(m_View->Bet(i), [this, i] { BetsBtOnClick(i); });
  cabinet::Bind(m_View->autoSpin, [this] { ButtonAutoSpinOnClick(); });
  cabinet::Bind(m_View->lever, [this] { SpinBtOnClick(); });
  cabinet::Bind(m_View->close, [this] { CloseButtonOnClick(); });
  cabinet::Bind(m_View->openLog, [this] { NoHuBtOnClick(); });
}

void MiniPokerController::Update(float delta) {
  if (!m_GameObject) return;
  TakeReply();
  countTime1s += delta;
  // PullLever clears canSpin only after the lever's 0.2-second travel. The minimum of one second
  // keeps later frames from pulling again in that gap.
  if (!autoSpin || !canSpin || countTime1s <= kLeastSecondsBetweenPulls) return;
  countTime1s = 0;
  SpinBtOnClick();
}

bool MiniPokerController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<MiniPokerController> replies{
      {"minipoker_get_table_info", &MiniPokerController::OnTableInfo},
      {"minipoker_bet", &MiniPokerController::OnBet},
      {"minipoker_update_jackpot", &MiniPokerController::OnUpdateJackpot},
      {"minipoker_jackpot_log", &MiniPokerController::OnJackpotLog},
      {"minipoker_leave_room", kDropReply},
  };
  return m_GameObject && replies.Dispatch(*this, extCmd, extParams);
}

void MiniPokerController::Destroy(bool update_money) {
  // The kept sequences use the panel's nodes, so they stop before the table closes.
  StopKept();
  CloseTable(update_money);
}

void MiniPokerController::SetDepthPanel(int depth) const {
  if (!m_GameObject) return;
  SetPanelDepth(m_GameObject, depth);
  // The two sheets need depths above the cabinet, the guide topmost: a depth of 10 gives 11 for
  // the log and 12 for the guide.
  SetPanelDepth(m_View->logList, depth + 1);
  SetPanelDepth(m_View->guidePage, depth + 2);
}

void MiniPokerController::BetsBtOnClick(int index) {
  PlayClick();
  if (index < std::ssize(m_Table.bets)) ChoiceBet(m_Table.bets[index]);
}

void MiniPokerController::ChoiceBet(int bet) {
  // Read before currentBet changes, because ChosenJackpot looks the figure up by it.
  const int64_t old = ChosenJackpot();
  currentBet = bet;
  MarkChosenBet();
  CountJackpotFrom(old);
}

void MiniPokerController::ButtonAutoSpinOnClick() {
  PlayClick();
  autoSpin = !autoSpin;
  m_View->autoMark.SetActive(autoSpin);
}

void MiniPokerController::CloseButtonOnClick() {
  PlayClick();
  Destroy(true);
}

void MiniPokerController::NoHuBtOnClick() const {
  PlayClick();
  SendMessage("lobby.minipoker_jackpot_log");
}

void MiniPokerController::MarkChosenBet() const {
  const auto chosen = std::ranges::find(m_Table.bets, currentBet) - m_Table.bets.begin();
  // With an empty table the search yields index 0, so the second test keeps the first button
  // unmarked.
  for (int i = 0; i < kMiniPokerBets; ++i) m_View->BetMark(i).SetActive(i == chosen && !m_Table.bets.empty());
}

void MiniPokerController::CountJackpotFrom(int64_t old) {
  if (!m_Table.bets.empty()) m_Jackpot.Count(old, ChosenJackpot());
}

void MiniPokerController::OnTableInfo(const ParamObject& params) {
  const ParamObject* record = BetTable::RecordIn(params);
  // Without a record the former type stays.
  const int type = record ? record->GetInt("type") : typeBet;
  m_Table = BetTable::Read(params);
  typeBet = type;
  if (!m_Table.bets.empty()) currentBet = m_Table.bets.front();
  for (int i = 0; i < kMiniPokerBets && i < std::ssize(m_Table.bets); ++i) {
    m_View->Bet(i).Get<Label>()->SetText(FormatMoney::formatShorter(m_Table.bets[i]));
  }
  MarkChosenBet();
  CountJackpotFrom(0);
}

void MiniPokerController::OnBetAccepted(const ParamObject& params) {
  Deal deal{params.GetIntArray("cards"), params.GetIntArray("cards_selected"), params.GetInt("card_type"),
            params.GetInt("money_win"), params.GetLongOr("money_win_jackpot", 0)};
  m_Win.Hold(params.GetLong("money"), deal.win);
  Keep(Reveal(std::move(deal)));
}

void MiniPokerController::OnBetRefused() {
  canSpin = true;
  // Automatic mode goes off through its own button handler, which also updates the mark, so Update
  // does not go on repeating a refused bet.
  if (autoSpin) ButtonAutoSpinOnClick();
  CoverCards(false);
}

void MiniPokerController::OnUpdateJackpot(const ParamObject& params) {
  // Taken before the table's jackpots are replaced, so the meter counts on from the former figure.
  const int64_t old = ChosenJackpot();
  m_Table.jackpots = BetTable::ReadJackpots(params);
  StoreJackpots(params, Config.__JACKPOT_MINIPOKER__);
  CountJackpotFrom(old);
}

void MiniPokerController::OnJackpotLog(const ParamObject& params) const {
  FillJackpotLog(m_View->log, params, "yyyy-MM-dd HH:mm:ss");
  FadeBoard(m_View->log, true);
}

}  // namespace zv
