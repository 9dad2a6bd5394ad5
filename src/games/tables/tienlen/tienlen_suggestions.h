// Tiến Lên's own finders and completers: suits count, consecutive pairs exist, and no straight holds a two.
#pragma once

#include "games/tables/framework/shedding/hand_finders.h"

namespace zv::tienlen {

inline constexpr int kAnySuit = -1;

// Hand finders. `chat` is the suit of the top card to beat.
Cards checkDoi(const Cards& hand, int mask);
Cards checkDoiThong(const Cards& hand, int count, int minCard, int chat);
Cards checkDay(const Cards& hand, int length, int minCard, int maxCard, int chat);

// Completers.
Cards checkDoiThong(const Cards& hand, const Cards& selected);
Cards checkDay(const Cards& hand, const Cards& selected, int length, int cardNew);

// False lights the cannot-beat marker.
bool SuggestionPass(const Cards& hand, const Cards& table);
Cards SuggetsSelectedCard(const Cards& hand, const Cards& table, const Cards& raised, int cardNew);

}  // namespace zv::tienlen
