// The cards of a shedding table: dealt, raised, played and laid open.

#include "core/audio/audio_manager.h"
#include "core/scene/scene_main.h"
#include "engine/motion/tween.h"
#include "engine/scene/stage.h"
#include "games/tables/framework/shedding/card_layout.h"
#include "games/tables/framework/shedding/shedding_table.h"

namespace zv {
namespace {

using namespace shedding;

constexpr Vec2 kDeckAt{0, 0};
// A special hand reaches across the side seats' cards, and must lie over them.
constexpr int kSpecialDepth = kFirstCardDepth + kDeckSize;
constexpr float kFlightSeconds = 0.2F;
constexpr float kDealInterval = 0.1F;
// Each card of a set takes this much longer than the one before.
constexpr float kSetStagger = 0.01F;

bool Holds(const Cards& cards, int card) { return std::ranges::count(cards, card) > 0; }

// A flight that is still due would otherwise end by showing the card or its stack again.
void Withdraw(const CardController& card) {
  if (card.IsActivite()) RemoveTweens(card.m_GameObject);
  card.SetVisible(false);
}

}  // namespace

// Makes the widgets that the methods below move, show and hide: a stack per seat, a face for each
// card id, the backs that fly while dealing, and a second set of faces for special hands. A card's
// id is its index in both sets of faces.
void SheddingTable::CreateCards() {
  const Node& layer = m_View.cardLayer;
  for (int seat = 0; seat < kSheddingSeats; ++seat) {
    mCardFakeController[seat].Init(0, layer);
    mCardFakeController[seat].SetPosition(GetPositionCardFake(seat));
  }
  const auto create = [&layer](CardController& card, int id, float scale) {
    card.Init(id, layer);
    card.SetEnableTouch(false);
    card.SetLocalScale(scale);
  };
  for (int id = 0; id < kDeckSize; ++id) {
    create(mCardController[id], id, 1);
    mCardController[id].SetDepth(kFirstCardDepth + id);
    mCardController[id].m_GameObject.Get<Button>()->SetOnClick([this, id] { CardOnClick(id); });
  }
  for (CardController& back : mCardEffect) create(back, kCardBack, kDealtScale);
  for (int id = 0; id < kDeckSize; ++id) {
    create(mSpecialCardController[id], id, kSpecialScale);
    mSpecialCardController[id].SetDepth(kSpecialDepth + id);
  }
}

// Only the widgets are reset; the lists of cards held, selected and played stay as they are.
void SheddingTable::HideCards() {
  for (CardFakeController& stack : mCardFakeController) stack.SetNumberCard(0);
  for (const CardController& card : mCardController) {
    card.SetEnableTouch(false);
    card.setHightLight(true);
    Withdraw(card);
  }
  for (const CardController& back : mCardEffect) Withdraw(back);
  for (const CardController& card : mSpecialCardController) Withdraw(card);
}

Vec2 SheddingTable::GetPositionCardFake(int seat) const { return StackPlace(SlotOf(seat)); }

// Deals to all seats at once: card `index` leaves the deck index × 0.1 s after the start, so a
// thirteenth card leaves at 1.2 s and lands at 1.4 s.
void SheddingTable::DealCard() {
  for (int seat = 0; seat < kSheddingSeats; ++seat) {
    // The count is set now but stays invisible until a back lands. The player's own seat has no
    // stack, hence 0.
    mCardFakeController[seat].SetNumberCardInvisible(IsOwn(seat) ? 0 : m_Shedding.handSize);
    if (!PlayerAt(seat)) continue;
    for (int index = 0; index < m_Shedding.handSize; ++index) {
      const float delay = kDealInterval * static_cast<float>(index);
      if (!IsOwn(seat)) {
        DealBack(seat, index, delay);
      } else if (index < std::ssize(mCardsOnHand)) {
        DealOwnCard(index, delay);
      }
    }
  }
}

void SheddingTable::DealOwnCard(int index, float delay) {
  const CardController& card = mCardController[mCardsOnHand[index]];
  card.SetPosition(kDeckAt);
  card.SetLocalScale(kDealtScale);
  card.SetCard52();
  card.SetDepth(mCtrlDepthCard++);
  card.SetVisible(true);
  const Vec2 place = HandPlace(index, m_Shedding.handSize, false);
  SceneMain::MoveToPosDealCard(card.m_GameObject, place, delay, kFlightSeconds, [this, &card] {
    card.SetOpenCard52();
    card.SetEnableTouch(IsSeated());
  });
  TweenScale(card.m_GameObject, kHandScale, kFlightSeconds).Delay(delay);
}

void SheddingTable::DealBack(int seat, int index, float delay) {
  // Each seat has its own block of kRankCount backs: seat 2, index 4 is back 2 × 13 + 4 = 30. A
  // hand larger than kRankCount would run into the next seat's block.
  const CardController& back = mCardEffect[seat * kRankCount + index];
  back.SetPosition(kDeckAt);
  back.SetVisible(true);
  SceneMain::MoveToPosDealCard(back.m_GameObject, GetPositionCardFake(seat), delay, kFlightSeconds,
                               [this, &back, seat] {
                                 const CardFakeController& stack = mCardFakeController[seat];
                                 stack.SetPosition(GetPositionCardFake(seat));
                                 // A stack already emptied by play stays hidden when a late back
                                 // lands.
                                 stack.SetVisible(stack.mNumberCards > 0);
                                 back.SetVisible(false);
                               });
}

void SheddingTable::CardOnClick(int card) {
  // A tap on a raised card only lowers it, without a new suggestion.
  if (std::erase(mCardsSelected, card) > 0) return PlaceInHand(card);
  mCardsSelected.push_back(card);
  PlaceInHand(card);
  for (const int suggested : m_Shedding.suggest(mCardsOnHand, mCardsFight, mCardsSelected, card)) {
    if (Holds(mCardsSelected, suggested)) continue;
    mCardsSelected.push_back(suggested);
    PlaceInHand(suggested);
  }
}

// At once, even while the hand is still being dealt or closing up: that motion would lower a raised card again.
void SheddingTable::PlaceInHand(int card) const {
  // The card must be in the hand, since its index there sets its place.
  const auto index = std::ranges::find(mCardsOnHand, card) - mCardsOnHand.begin();
  const CardController& widget = mCardController[card];
  // This also drops the landing callback, so the opening, touch and scale that the deal would have
  // brought are set here.
  RemoveTweens(widget.m_GameObject);
  widget.SetOpenCard52();
  widget.SetEnableTouch(true);
  widget.SetLocalScale(kHandScale);
  // In a hand of 13 the spacing is 140 - 5 × 13 = 75, so card 0 stands at x = -375, and at y =
  // -225 when raised or -265 when not.
  widget.SetPosition(
      HandPlace(static_cast<int>(index), static_cast<int>(mCardsOnHand.size()), Holds(mCardsSelected, card)));
}

void SheddingTable::CloseUpHand() {
  // Cleared first, or PlaceInHand would leave the selected cards raised.
  mCardsSelected.clear();
  const int count = static_cast<int>(mCardsOnHand.size());
  for (int i = 0; i < count; ++i) {
    const Node& card = mCardController[mCardsOnHand[i]].m_GameObject;
    // PlaceInHand jumps to the new place, so the old one is kept and restored for the slide to
    // start from.
    const Vec2 from = card.Position();
    PlaceInHand(mCardsOnHand[i]);
    SceneMain::MoveToPos(card.SetPosition(from), HandPlace(i, count, false), kFlightSeconds);
  }
}

// Ends any motion and lays the card face up over those exposed since mCtrlDepthCard was last set;
// a caller that needs another layer sets the counter first.
void SheddingTable::Expose(const CardController& card) {
  RemoveTweens(card.m_GameObject);
  card.SetOpenCard52();
  card.SetDepth(mCtrlDepthCard++);
  card.SetEnableTouch(false);
  card.setHightLight(true);
  card.SetVisible(true);
}

// A set that was on the table before the player came may be nobody's.
void SheddingTable::FightCards(int seat, const Cards& cards) {
  PlaySound("DanhBai");
  for (const int beaten : std::exchange(mCardsFight, cards)) mCardController[beaten].setHightLight(false);
  const int count = static_cast<int>(cards.size());
  if (IsSeat(seat)) mCardFakeController[seat].SetNumberCardAffterFight(count);
  const int offset = RandomInt(-PlayedScatter(count), PlayedScatter(count));
  for (int i = 0; i < count; ++i) {
    const CardController& card = mCardController[cards[i]];
    if (IsOwn(seat)) {
      // Removed before CloseUpHand, which lays out what is left. An own card flies from where it
      // lies in the hand.
      std::erase(mCardsOnHand, cards[i]);
    } else {
      card.SetPosition(IsSeat(seat) ? GetPositionCardFake(seat) : kDeckAt);
    }
    mCardsFighted.push_back(cards[i]);
    Expose(card);
    const float seconds = kFlightSeconds + kSetStagger * static_cast<float>(i);
    // Five cards are spaced 70 - 5 × 5 = 45 apart, from 90 left to 90 right of the set's middle.
    SceneMain::MoveToPos(card.m_GameObject, PlayedPlace(i, count, offset, mCtrlCardFightHeight), seconds);
    TweenScale(card.m_GameObject, kPlayedScale, seconds);
  }
  mCtrlCardFightHeight = 1 - mCtrlCardFightHeight;
  if (IsOwn(seat)) CloseUpHand();
}

void SheddingTable::ShowCardRemain(int seat, const Cards& cards) {
  mCtrlDepthCard = 0;
  const int count = static_cast<int>(cards.size());
  for (int i = 0; i < count; ++i) {
    const CardController& card = mCardController[cards[i]];
    Expose(card);
    card.SetLocalScale(kPlayedScale);
    // Three cards of the right seat stand in a column at x = 406, with y at 30, -10 and -50.
    card.SetPosition(LeftOverPlace(i, count, SlotOf(seat)));
  }
}

void SheddingTable::ShowSpecialCard(const Cards& cards, std::string_view banner) {
  mCtrlDepthCard = kSpecialDepth;
  const int count = static_cast<int>(cards.size());
  for (int i = 0; i < count; ++i) {
    const CardController& card = mSpecialCardController[cards[i]];
    Expose(card);
    // Thirteen cards run from x = -408 to 408, 68 apart.
    card.SetPosition(SpecialPlace(i, count));
  }
  for (const Node& candidate : m_View.banners.Children()) {
    // A name that matches no child shows the cards alone; banners already active stay so.
    if (candidate.Name() == banner) candidate.SetActive(true);
  }
}

}  // namespace zv
