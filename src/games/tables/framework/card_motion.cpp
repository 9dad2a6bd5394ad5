/*
 * Deals cards to their places, flips them and puts them away, by tweens on the card's node.
 * PutAway cancels what DealTo or FlipTo still has running.
 */
#include "games/tables/framework/card_motion.h"

#include "core/scene/scene_main.h"
#include "engine/motion/tween.h"

namespace zv {
namespace {

constexpr float kEdgeOn = 90;
constexpr float kHalfFlipSeconds = 0.1F;

}  // namespace

void DealTo(const CardController& card, int indexInHand, Vec2 from, Vec2 to, std::function<void()> onLanding) {
  // Placed before it is shown, so that it does not flash up at its former position.
  card.SetPosition(from);
  card.SetVisible(true);
  SceneMain::MoveToPosDealCard(card.m_GameObject, to, DealDelay(indexInHand), kCardFlightSeconds, std::move(onLanding));
}

void FlipTo(CardController& card, int cardId) {
  const Node& node = card.m_GameObject;
  RemoveTweens(node, TweenKind::kRotation);
  RemoveTweens(node, TweenKind::kTurn);
  // The picture is changed at 90 degrees, when the card is edge-on, and the turn back takes
  // another 0.1 seconds. The callback holds the card by reference, so the controller must neither
  // move nor die before it has run or been removed.
  TweenTurn(node.SetRotation(0).SetTurn(0), kEdgeOn, kHalfFlipSeconds).OnFinish([&card, cardId] {
    card.SetCardId(cardId);
    TweenTurn(card.m_GameObject, 0, kHalfFlipSeconds);
  });
}

void PutAway(CardController& card) {
  // A deal or a flip that went on would put a face back on it.
  RemoveTweens(card.m_GameObject);
  card.m_GameObject.SetTurn(0);
  card.setHightLight(true);
  card.SetVisible(false);
  card.SetCardId(kCardBack);
}

}  // namespace zv
