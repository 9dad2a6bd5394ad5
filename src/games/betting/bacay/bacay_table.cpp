// Ba Cây's table: set-up, the banker, the bets and the two phase timers.

#include "core/audio/audio_manager.h"
#include "core/net/reply_table.h"
#include "core/scene/scene_main.h"
#include "games/betting/bacay/bacay_controller.h"
#include "games/tables/framework/card_motion.h"

namespace zv {

using namespace bacay;

namespace {

constexpr int kPotChip = 0;
constexpr int kPlaysInMatch = 1;

}  // namespace

BaCayController::BaCayController()
    : TableController({.kind = TableKind::kBaCay, .slots = kSlots, .felt = "table/felt_red", .startSeconds = 10}) {}

bool BaCayController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  // Static, since it holds member pointers and no table: Dispatch gets the instance with each
  // call. A command it does not take goes on to CardTable.
  static const ReplyTable<BaCayController> replies{
      {"update_master", &BaCayController::OnUpdateMaster},
      {"start_bet_money", &BaCayController::OnStartBet},
      {"bet_master", &BaCayController::OnBet},
      {"bet_info", kDropReply},
      {"deal_card", &BaCayController::OnDealCard},
      {"show_cards", &BaCayController::OnShowCards},
      {"finish_match", &BaCayController::OnFinishMatch},
  };
  return replies.Dispatch(*this, extCmd, extParams) || CardTable::UpdateResponse(extCmd, extParams);
}

void BaCayController::InitPositionConfig() {
  m_Own = BuildView(GamePart(), m_View.phaseTimer);
  m_Own.bet->SetOnClick([this] { BtBetOnClick(); });
  m_Own.reveal->SetOnClick([this] { BtMoBaiOnClick(); });
  mPotBetLabel = AddSeatPots(GamePart(), MAX_PLAYER, kPotChip);
  CreateCards();
  mCountdownTimeOpenCard = mCountdownTimeBet = 0;
  mCardsOnHand.clear();
  mListUserShowCard.clear();
  countEndDrag = 0;
}

// The phase timers run out by themselves, beside the start countdown.
void BaCayController::ResetMatch() {
  mCtrlDepthCard = kFirstCardDepth;
  for (const PlayerController* player : Players()) player->ShowLabelCenter(false, "");
  for (CardController& card : mCardController) {
    card.SetEnableDrag(false);
    PutAway(card);
  }
  for (const Handle<PotBetController>& pot : mPotBetLabel) {
    pot->HidePot();
    pot.Owner().SetActive(false);
  }
  HideControls();
  mCardsOnHand.clear();
  mListUserShowCard.clear();
  countEndDrag = 0;
  PlaceAvatars();
}

void BaCayController::ResetSeat() {
  CardTable::ResetSeat();
  PlaceAvatars();
  for (int seat = 0; seat < SeatCount(); ++seat) {
    SceneMain::MoveToPos(mPotBetLabel[seat].Owner(), GetPositionPotBet(seat), kSeatMoveSeconds);
    for (int i = 0; i < kHandSize; ++i) {
      SceneMain::MoveToPos(CardOf(seat, i).m_GameObject, RowPosition(seat, i), kSeatMoveSeconds);
    }
  }
}

void BaCayController::OnTableInfo(const ParamObject& params) {
  // The match record is read in full before CardTable::OnTableInfo changes the table, so a bad one
  // throws with nothing half restored. Outside a match the record stays empty, and both loops
  // below do nothing.
  const auto match = params.GetBool("is_playing") ? ReadRunningMatch(params.GetObject("match_info")) : RunningMatch{};
  CardTable::OnTableInfo(params);
  for (const RunningMatch::Bet& bet : match.bets) {
    ShowBet(bet.seat, bet.amount);
    if (PlayerController* player = PlayerAt(bet.seat)) player->SetMoney(bet.money);
  }
  // A match that has not been dealt yet shows its bets but lays no hands.
  for (int seat = 0; match.dealt && seat < SeatCount(); ++seat) {
    if (PlayerAt(seat) && PlayerAt(seat)->mState == kPlaysInMatch) LayHand(seat);
  }
  PlaceAvatars();
}

void BaCayController::OnPlayerCreated(PlayerController& player) {
  MakeRoomForCards(player.Parts(), &player == PlayerAt(mMySeat));
  PlaceAvatars();
}

// Has to run again whenever cards appear or go, or an avatar stays under its row or beside an
// empty place. The first card stands for the whole row. The own seat is skipped, as
// MakeRoomForCards has already moved it clear of the larger cards.
void BaCayController::PlaceAvatars() {
  for (int seat = 0; seat < SeatCount(); ++seat) {
    if (seat == mMySeat || !PlayerAt(seat)) continue;
    PutAvatarBesideCards(PlayerAt(seat)->Parts(), SlotPosition(seat), CardOf(seat, 0).IsActivite());
  }
}

void BaCayController::OnStandingUp() {
  for (int i = 0; i < kHandSize; ++i) CardOf(mMySeat, i).SetEnableDrag(false);
}

void BaCayController::OnFrame(float delta) {
  // Both timers draw on the same widgets. Should both run at once, the bet timer is stepped
  // second, and its caption and fill are what show.
  StepPhaseTimer(mCountdownTimeOpenCard, mTimeWaitOpenCard, "Nặn bài", delta);
  StepPhaseTimer(mCountdownTimeBet, mTimeWaitBet, "Đặt Cược", delta);
  if (m_Own.raiseBoard.IsOpen()) mMoneyBet = m_Own.raiseBoard.Choose(mBetMin, mBetMax);
}

void BaCayController::StepPhaseTimer(float& left, float length, std::string_view caption, float delta) const {
  // Besides stopping a timer that has run out, this keeps a zero length from the division below.
  // With a length of 10, 4 seconds left and a delta of 0.5, the fill becomes 3.5 / 10 = 0.35. The
  // step that reaches 0 hides the timer, and later calls leave it alone.
  if (length <= 0 || left <= 0) return;
  left -= delta;
  m_View.phaseTimer.SetActive(left > 0);
  m_View.phaseCaption->SetText(caption);
  m_View.phaseFill->SetFill(left / length);
}

void BaCayController::OnUpdateMaster(const ParamObject& params) {
  const int banker = params.GetInt("host_id");
  PlaySound("update_host");
  UpdateHostID(banker);
  if (const PlayerController* player = PlayerAt(banker)) player->ShowLabelCenter(true, "Cướp chương");
}

void BaCayController::OnStartBet(const ParamObject& params) {
  // All three values are read before the first member changes, so a reply that fails to read
  // leaves the old limits and timer as they were.
  const int64_t min = params.GetLong("bet_min");
  const int64_t max = params.GetLong("bet_max");
  mCountdownTimeBet = mTimeWaitBet = ReadWholeSeconds(params, "bet_time");
  mListUserShowCard.clear();
  mTimeToStart = 0;
  mBetMin = min;
  mBetMax = max;
  for (int seat = 0; seat < SeatCount(); ++seat) {
    // Everyone but the banker starts at the minimum, until a bet_master reply brings another
    // amount. ShowBet passes over empty seats.
    if (seat != mHostID) ShowBet(seat, mBetMin);
  }
  PlaySound("to");
  if (IsSeated() && !IsHost()) m_Own.bet.Owner().SetActive(true);
}

void BaCayController::OnBet(const ParamObject& params) const {
  // Any other value leaves the amount already on show as it is.
  if (params.GetInt("can_bet") != 1) return;
  const int seat = ReadSeat(params);
  const int64_t amount = params.GetLong("bet_money");
  if (PlayerAt(seat)) PlaySound("to");
  ShowBet(seat, amount);
}

void BaCayController::ShowBet(int seat, int64_t amount) const {
  if (!PlayerAt(seat)) return;
  mPotBetLabel[seat].Owner().SetPosition(GetPositionPotBet(seat)).SetActive(true);
  mPotBetLabel[seat]->SetMoneyPot(amount, PlayerAt(seat)->Owner());
}

void BaCayController::BtBetOnClick() {
  PlayClick();
  // The button does two jobs: one press opens the raise board, and the next sends the amount
  // chosen on it and closes it. If the player has stood up in between, the board closes and
  // nothing is sent.
  const bool chosen = m_Own.raiseBoard.IsOpen();
  if (chosen && IsSeated()) {
    Send("game.bet_master", ParamObject().PutInt("seat", mMySeat).PutInt("bet_money", WireAmount(mMoneyBet)));
  }
  EnableRaiseBoard(!chosen);
}

void BaCayController::EnableRaiseBoard(bool enable) {
  m_Own.raiseBoard.SetOpen(enable);
  // Chosen at once, so that mMoneyBet fits the present limits even before the next OnFrame reads
  // the board.
  if (enable) mMoneyBet = m_Own.raiseBoard.Choose(mBetMin, mBetMax);
}

void BaCayController::HideControls() {
  m_Own.bet.Owner().SetActive(false);
  m_Own.reveal.Owner().SetActive(false);
  EnableRaiseBoard(false);
}

}  // namespace zv
