// How the betting tables deal, turn over and clear away a card. Its controller must stay in place while it moves.
#pragma once

#include <functional>

#include "games/tables/framework/card_controller.h"

namespace zv {

inline constexpr float kCardFlightSeconds = 0.2F;

// How long a hand's card waits for those before it.
constexpr float DealDelay(int indexInHand) { return 0.1F * static_cast<float>(indexInHand); }

// Shows the card at `from`, and after its delay flies it to `to`.
void DealTo(const CardController& card, int indexInHand, Vec2 from, Vec2 to, std::function<void()> onLanding = {});
// Turns the card on its edge and back; the new face shows from the middle on.
void FlipTo(CardController& card, int cardId);
// Leaves the card still, lit, hidden and face down.
void PutAway(CardController& card);

}  // namespace zv
