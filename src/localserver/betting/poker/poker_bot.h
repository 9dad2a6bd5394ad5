// How a computer player bets at hold'em.
#pragma once

#include "localserver/betting/poker/holdem_hand.h"
#include "localserver/random.h"

namespace zv::server::holdem {

// A legal action for the player who is to act, chosen from that player's own cards and the board alone.
Action ChooseAction(const Hand& hand, Random& random);

}  // namespace zv::server::holdem
