// Sâm's own finders and completers: suits never count, there are no consecutive pairs, and ace, two, three is a
// straight.
#pragma once

#include "games/tables/framework/shedding/hand_finders.h"

namespace zv::sam {

// By rank alone, from the ace to the king.
Cards SortDay(Cards cards);

// Hand finders.
Cards checkDoi(const Cards& hand, int mask);
Cards checkDay(const Cards& hand, int length, int minCard);

// The completer of straights.
Cards checkDay(const Cards& hand, const Cards& selected, int length, int cardNew);

// False lights the cannot-beat marker.
bool SuggestionPass(const Cards& hand, const Cards& table);
Cards SuggetsSelectedCard(const Cards& hand, const Cards& table, const Cards& raised, int cardNew);

}  // namespace zv::sam
