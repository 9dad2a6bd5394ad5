// Ba Cây's cards: the deal, the squeeze, the reveals and the result.

#include "core/audio/audio_manager.h"
#include "core/scene/scene_main.h"
#include "engine/motion/tween.h"
#include "engine/widgets/draggable.h"
#include "games/betting/bacay/bacay_controller.h"
#include "games/tables/framework/card_motion.h"

namespace zv {

using namespace bacay;

namespace {

constexpr Vec2 kDeckAt{0, 0};
constexpr int kTopCard = kHandSize - 1;
constexpr int kSpread = 2;
constexpr float kResultSeconds = 5;

// A loss is tested first, so three of a kind that loses still gets the losing sound. A change of
// zero counts as a win.
std::string_view ResultSound(const SeatResult& own) {
  if (own.change < 0) return "Mom";
  return own.isThreeOfKind ? "ToiTrang" : "Thang";
}

}  // namespace

void BaCayController::CreateCards() {
  for (CardController& card : mCardController) {
    card.InitCardBaCay(kCardBack, m_View.cardLayer);
    card.SetDepth(mCtrlDepthCard++);
    card.SetLocalScale(kRowScale);
    // All cards share this callback, which counts drags without asking which card was moved.
    card.m_GameObject.Get<Draggable>()->onDragEnd = [this](const Node& /*dragged*/) { OnDragEndCallback(); };
  }
}

// Lays the hand in its row at once, without a flight; the rising depth puts each card over the one
// before.
void BaCayController::LayHand(int seat) {
  for (int i = 0; i < kHandSize; ++i) {
    const CardController& card = CardOf(seat, i);
    card.SetPosition(RowPosition(seat, i));
    card.SetDepth(mCtrlDepthCard++);
    card.SetVisible(true);
  }
}

void BaCayController::OnDealCard(const ParamObject& params) {
  const float revealSeconds = ReadWholeSeconds(params, "time_show_card");
  if (IsSeated()) {
    // The hand must be read before DealCard, which takes the faces from it and deals nothing to
    // the own seat while it is empty.
    mCardsOnHand = ReadOwnHand(params);
    HideControls();
    m_Own.reveal.Owner().SetActive(true);
  }
  PlaySound("ChiaBai1");
  // Depths start again with each deal, so they do not climb from match to match.
  mCtrlDepthCard = kFirstCardDepth;
  mTimeWaitBet = 0;
  mCountdownTimeOpenCard = mTimeWaitOpenCard = revealSeconds;
  mTimeToStart = 0;
  HideStartButton();
  countEndDrag = 0;
  DealCard();
  mListUserShowCard.clear();
}

void BaCayController::DealCard() {
  for (int seat = 0; seat < SeatCount(); ++seat) {
    for (int i = 0; PlayerAt(seat) && i < kHandSize; ++i) {
      if (seat != mMySeat) {
        CardOf(seat, i).SetLocalScale(kRowScale);
        DealTo(CardOf(seat, i), i, kDeckAt, RowPosition(seat, i));
      } else if (!mCardsOnHand.empty()) {
        DealOwnCard(i);
      }
    }
  }
  PlaceAvatars();
}

void BaCayController::DealOwnCard(int index) {
  CardController& card = CardOf(mMySeat, index);
  card.SetDepth(mCtrlDepthCard++);
  card.SetLocalScale(kRowScale);
  TweenScale(card.m_GameObject, kOwnScale, kCardFlightSeconds).Delay(DealDelay(index));
  // The own cards all land on one slot, so depth alone stacks them, the last on top. The face is
  // set on landing, and dragging is allowed only then. The card is held by reference and must stay
  // in place during the flight, while the face is a copy.
  DealTo(card, index, kDeckAt, SlotPosition(mMySeat), [&card, face = mCardsOnHand[index]] {
    card.SetEnableDrag(true);
    card.SetCardId(face);
  });
}

void BaCayController::OnDragEndCallback() {
  if (!IsSeated()) return;
  // The first drag to end moves the top card aside. The next one spreads the whole hand and asks
  // the server to reveal it.
  if (countEndDrag++ == 0) return SpreadOwnCard(kTopCard);
  ShowAllCard();
  RequestReveal();
}

void BaCayController::SpreadOwnCard(int index) {
  CardController& card = CardOf(mMySeat, index);
  // The flight and the spread both drive the position, so the old tween goes first.
  RemoveTweens(card.m_GameObject, TweenKind::kPosition);
  // A card that is stopped in flight never lands, and so would stay face down.
  if (!mCardsOnHand.empty()) card.SetCardId(mCardsOnHand[index]);
  card.SetEnableDrag(false);
  SceneMain::MoveToPos(card.m_GameObject, mUserPos[0] + SpreadOffset(index), kCardFlightSeconds);
}

void BaCayController::ShowAllCard() {
  for (int i = 0; i < kHandSize; ++i) SpreadOwnCard(i);
  // Past the first drag for good: a drag that ends after this is not taken for the first one,
  // whatever caused the spread.
  countEndDrag = kSpread;
}

void BaCayController::BtMoBaiOnClick() const {
  PlayClick();
  RequestReveal();
}

void BaCayController::RequestReveal() const {
  if (IsSeated()) Send("game.show_cards", ParamObject().PutInt("seat", mMySeat));
}

void BaCayController::OnShowCards(const ParamObject& params) {
  const ShownHand hand = ReadShownHand(params, "total_points");
  // Remembered until the next deal, so that OnFinishMatch does not show this hand a second time.
  mListUserShowCard.insert(hand.seat);
  ShowCards(hand.seat, hand.points, hand.cards);
}

void BaCayController::ShowCards(int seat, int total_points, const Cards& cards) {
  PlaySound("open_card");
  if (const PlayerController* player = PlayerAt(seat)) player->ShowLabelCenter(true, HandLabel(cards, total_points));
  // The own cards take their faces from mCardsOnHand and not from `cards`, and spread from the
  // slot instead of turning over in a row.
  if (seat == mMySeat) return ShowAllCard();
  for (int i = 0; i < std::ssize(cards); ++i) {
    CardController& card = CardOf(seat, i);
    card.SetPosition(RowPosition(seat, i));
    card.SetLocalScale(kRowScale);
    card.SetVisible(true);
    FlipTo(card, cards[i]);
  }
  PlaceAvatars();
}

void BaCayController::OnFinishMatch(const ParamObject& params) {
  const std::vector<SeatResult> results = ReadResults(params);
  HideControls();
  bool played = false;
  for (const SeatResult& result : results) {
    const ShownHand& hand = result.hand;
    if (PlayerController* player = PlayerAt(hand.seat)) {
      // Hands not yet revealed are opened now, while the money change is shown for each seated
      // player either way.
      if (!mListUserShowCard.contains(hand.seat)) ShowCards(hand.seat, hand.points, hand.cards);
      player->ShowMoneyChange(result.money, result.change, kResultSeconds);
    }
    if (hand.seat != mMySeat) continue;
    played = true;
    PlaySound(ResultSound(result));
  }
  // With no result for the own seat, as when only watching, the plain winning sound closes the
  // match.
  if (!played) PlaySound("Thang");
}

}  // namespace zv
