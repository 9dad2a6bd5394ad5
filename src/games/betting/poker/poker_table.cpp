// Poker's table: set-up, the buy-in, joining a running hand, the deal and the reset.

#include "core/audio/audio_manager.h"
#include "core/net/reply_table.h"
#include "core/scene/scene_main.h"
#include "engine/motion/tween.h"
#include "games/betting/poker/poker_controller.h"
#include "games/tables/framework/card_motion.h"

namespace zv {

using namespace poker;

namespace {

constexpr float kOwnStartScale = 0.7F;
constexpr float kOwnScale = 1.2F;
constexpr float kFanDegrees[kHoleCards] = {8, -2};

}  // namespace

PokerController::PokerController()
    : TableController(
          {.kind = TableKind::kPoker, .slots = kSlots, .felt = "table/felt_blue", .seatShowsBalance = false}) {}

// Poker's own replies are tried first and anything else goes on to CardTable, so a name listed
// here takes precedence over the base class. The table is static and is built once, on the first
// reply.
bool PokerController::UpdateResponse(std::string_view extCmd, const ParamObject& extParams) {
  static const ReplyTable<PokerController> replies{
      {"deal_card", &PokerController::OnDealCard},          {"player_role", &PokerController::OnPlayerRole},
      {"player_bet", &PokerController::OnPlayerBet},        {"bet_turn", &PokerController::OnBetTurn},
      {"new_round", &PokerController::OnNewRound},          {"update_state", &PokerController::OnUpdateState},
      {"card_hint", &PokerController::OnCardHint},          {"open_card", &PokerController::OnOpenCard},
      {"finish_by_fold", &PokerController::OnFinishByFold}, {"finish_match", &PokerController::OnFinishMatch},
  };
  return replies.Dispatch(*this, extCmd, extParams) || CardTable::UpdateResponse(extCmd, extParams);
}

void PokerController::InitPositionConfig() {
  m_Own = BuildView(m_View);
  CreatePots();
  for (CardController& card : mCardController) {
    card.Init(kCardBack, m_View.cardLayer);
    card.SetEnableTouch(false);
    // Each hole card gets a depth of its own, because the two of a hand lie only 20 to 40 units
    // apart. The community cards, 110 apart, share the next depth above them.
    card.SetDepth(mCtrlDepthCard++);
    card.SetLocalScale(kHiddenScale);
  }
  for (int i = 0; i < kCommunityCards; ++i) {
    CardController& card = mCommunityCardController[i];
    card.Init(i, m_View.cardLayer);
    card.SetEnableTouch(false);
    card.SetDepth(mCtrlDepthCard);
    card.SetLocalScale(kCommunityScale);
    card.SetPosition(CommunityPosition(i));
  }
  BindControls();
  mCardsOnHand.clear();
  idAutoButtonSelect = AutoAction::kNone;
  iPlaying = false;
}

void PokerController::ResetMatch() {
  iPlaying = false;
  m_View.phaseTimer.SetActive(false);
  // OnDealCard restarts this count as well. DealHoleCard raises it for each own card, so without a
  // restart it would grow from hand to hand.
  mCtrlDepthCard = kFirstCardDepth;
  SetFightTurn(kNoSeat, 0);
  ControllCheckButtons(AutoAction::kNone);
  HideControls();
  for (PlayerController* player : Players()) {
    player->SetHightLight(true);
    player->ShowPokerLabelTop("");
  }
  HidePots();
  for (CardController& card : mCardController) PutAway(card);
  for (CardController& card : mCommunityCardController) {
    // Takes off what a hint or a showdown has marked. The hole cards lose their masks in
    // DealHoleCard when they are next dealt.
    card.SetEnableMask(false);
    PutAway(card);
  }
  for (const Node& node : {mTotalPotBetLabel.Owner(), m_Own.handNameBox, m_Own.winnerBanner.Owner()}) {
    node.SetActive(false);
  }
}

void PokerController::OnNewMatch() {
  CardTable::OnNewMatch();
  // Someone who only watches gets the new match too, but does not count as playing.
  iPlaying = IsSeated();
}

void PokerController::OnTableInfo(const ParamObject& params) {
  if (!params.GetBool("is_playing")) return CardTable::OnTableInfo(params);
  // The running hand is read first, so a bad record throws before the base class changes anything.
  // It is restored last, because RestoreSeat skips a seat that has no player yet.
  const RunningHand hand = ReadRunningHand(params.GetObject("match_info"));
  CardTable::OnTableInfo(params);
  RestoreHand(hand);
}

void PokerController::RestoreHand(const RunningHand& hand) {
  currentTotalBet = hand.pot;
  if (hand.pot >= 1) ShowTotalPot(hand.pot);
  if (!hand.community.empty()) PlaySound("open_card");
  // This also sets the round for OnOpenCard, which goes by the cards on the table: after three
  // restored cards the next reply is taken as the turn.
  OpenCommunityCards({0, hand.community});
  SetFightTurn(hand.seatToAct, mTimeWait);
  for (const RunningHand::Seat& entry : hand.seats) RestoreSeat(entry);
}

void PokerController::RestoreSeat(const RunningHand::Seat& entry) {
  PlayerController* player = PlayerAt(entry.seat);
  if (!player) return;
  // A state the client does not know counts as holding no cards: the seat gets no highlight, no
  // word and no cards.
  const bool holdsCards = entry.state == PlayState::kInHand || entry.state == PlayState::kAllIn;
  player->SetHightLight(holdsCards);
  if (entry.state == PlayState::kFolded) player->ShowPokerLabelTop("fold");
  if (entry.state == PlayState::kAllIn) player->ShowPokerLabelTop("allin");
  // Passes false even for the player's own seat, since the record carries no hole cards. The own
  // path would read mCardsOnHand, which may be empty here.
  for (int i = 0; holdsCards && i < kHoleCards; ++i) DealHoleCard(entry.seat, i, false);
  if (entry.bet >= 1) ShowBet(*player, entry.seat, entry.bet);
}

void PokerController::CompleteSeatRequest(ParamObject& request, const ParamObject& choice) const {
  // The buy-in is the smaller of the balance and the table's maximum: with 500000 in hand and a
  // maximum of 200000, the request asks for 200000.
  request.PutInt("money_join", WireAmount(std::min(choice.GetLong("total_money"), choice.GetLong("money_join_max"))));
}

void PokerController::OnSeatEmptied(int seat) {
  for (int i = 0; i < kHoleCards; ++i) CardOf(seat, i).SetVisible(false);
}

void PokerController::OnStandingUp() {
  HideControls();
  iPlaying = false;
}

// Once the base class has reset the seats, each pot, the dealer icon and the hole cards slide to
// the places that now belong to their seat. The own cards are left out when the player sits this
// hand out, as none were dealt.
void PokerController::ResetSeat() {
  CardTable::ResetSeat();
  const auto move = [](const Node& node, Vec2 to) { SceneMain::MoveToPos(node, to, kSeatMoveSeconds); };
  for (int seat = 0; seat < SeatCount(); ++seat) {
    if (!PlayerAt(seat)) continue;
    move(mPotBetLabel[seat].Owner(), GetPositionPotBet(seat));
    if (seat == dealerID) move(m_Own.dealer, GetPositionDealerIcon(seat));
    const bool own = seat == mMySeat;
    if (own && mCardsOnHand.empty()) continue;
    for (int i = 0; i < kHoleCards; ++i) move(CardOf(seat, i).m_GameObject, HoleCardPosition(seat, i, own));
  }
}

void PokerController::OnDealCard(const ParamObject& params) {
  // The cards are only stored here; OnPlayerRole starts the deal. This reply must therefore come
  // before player_role, or DealCard would work with what an earlier hand left. Without a seat the
  // list is emptied and the reply's cards are not read.
  mCardsOnHand = IsSeated() ? ReadHoleCards(params) : Cards{};
  PlaySound("ChiaBai1");
  mTimeToStart = 0;
  mCtrlDepthCard = kFirstCardDepth;
  HideStartButton();
  // Besides clearing the table, this makes OnOpenCard start again with the flop.
  for (const CardController& card : mCommunityCardController) card.SetVisible(false);
}

void PokerController::OnPlayerRole(const ParamObject& params) {
  const Roles roles = ReadRoles(params);
  mTimeToStart = 0;
  // Kept for the turns that follow, as player_role carries the time limit.
  mTimeWait = roles.turnSeconds;
  if (const PlayerController* small = PlayerAt(roles.smallBlindID)) small->ShowPokerLabelTop("smallblind");
  if (const PlayerController* big = PlayerAt(roles.bigBlindID)) big->ShowPokerLabelTop("bigblind");
  DealCard();
  SetIconDealer(roles.dealerID);
  CreateSmallAndBigBlindCoin(roles);
}

void PokerController::DealCard() {
  for (int seat = 0; seat < SeatCount(); ++seat) {
    const bool own = seat == mMySeat;
    // Skipping an empty own hand also protects DealHoleCard, which indexes mCardsOnHand for the
    // own seat without a check. ReadHoleCards lets through no size but 0 or 2.
    if (!PlayerAt(seat) || (own && mCardsOnHand.empty())) continue;
    for (int i = 0; i < kHoleCards; ++i) DealHoleCard(seat, i, own);
  }
}

void PokerController::DealHoleCard(int seat, int index, bool own) {
  CardController& card = CardOf(seat, index);
  const Vec2 to = HoleCardPosition(seat, index, own);
  card.SetEnableMask(false);
  card.setHightLight(true);
  card.SetLocalScale(own ? kOwnStartScale : kHiddenScale);
  // The rotation is set back to 0 first, so that a card used in an earlier hand does not start
  // from its old tilt. The two cards end at 8 and -2 degrees.
  TweenRotation(card.m_GameObject.SetRotation(0), kFanDegrees[index], kCardFlightSeconds);
  if (!own) return DealTo(card, index, kDeckAt, to);
  card.SetDepth(mCtrlDepthCard++);
  TweenScale(card.m_GameObject, kOwnScale, kCardFlightSeconds).Delay(DealDelay(index));
  // The face is copied when the deal starts, so the callback does not depend on mCardsOnHand,
  // which the next deal overwrites.
  DealTo(card, index, kDeckAt, to, [&card, face = mCardsOnHand[index]] { card.SetCardId(face); });
}

Vec2 PokerController::HoleCardPosition(int seat, int index, bool own) const {
  return SlotPosition(seat) + (own ? OwnCardOffset(index) : HiddenCardOffset(index));
}

Vec2 PokerController::GetPositionDealerIcon(int seat) const {
  // A hand may name a dealer who has no seat, so the slot can come out negative.
  const int64_t slot = (int64_t{seat} - mCalculateSeat + kSeatCount) % kSeatCount;
  return slot < 0 ? Vec2{0, 0} : mUserPos[slot] + kDealerOffsets[slot];
}

void PokerController::SetIconDealer(int dealer_id) {
  // Remembered so that ResetSeat can move the icon along when the seats shift.
  dealerID = dealer_id;
  m_Own.dealer.SetPosition(GetPositionDealerIcon(dealer_id)).SetActive(true);
}

}  // namespace zv
