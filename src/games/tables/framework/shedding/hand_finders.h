// The rules of thumb that all shedding games suggest plays by. They decide nothing: the server judges every play.
//
// A hand finder searches the whole hand; a completer starts from the raised cards, sorted. Each walks the hand in the
// order it was dealt, so that order matters, and gives an empty list when it finds nothing.
#pragma once

#include <cstddef>

#include "games/tables/framework/card.h"

namespace zv {

inline constexpr int kAnyRank = -1;

// From the three up to the two, and within a rank from the weakest suit.
Cards SortListCard(Cards cards);

// Ranks are compared as numbers, but for the ace and the two, which count as higher than any.
constexpr bool IsHighOrAbove(int rank, int mask) { return rank == kAce || rank == kTwo || rank > mask; }
// The same, where nothing beats a two and only a two beats an ace.
constexpr bool Outranks(int rank, int mask) {
  return mask != kTwo && (mask == kAce ? rank == kTwo : IsHighOrAbove(rank, mask));
}
constexpr bool Follows(int card, int previous) {
  return RankOf(card) == RankOf(previous) + 1 || (RankOf(card) == kAce && RankOf(previous) == kKing);
}
// The hand's first `most` cards of that rank.
Cards OfRank(const Cards& hand, int rank, size_t most = kDeckSize);

// Four of a kind: any for kAnyRank, else of that very rank or of one that beats it.
Cards checkTuquy(const Cards& hand, int mask, bool isEqual);
// Three of a kind that beats that rank.
Cards checkVenh3(const Cards& hand, int mask);
// Complete three of a kind, and a pair.
Cards checkVenh3(const Cards& hand, const Cards& selected);
Cards checkDoi(const Cards& hand, const Cards& selected);

// Where the games' guesses differ.
struct Completers {
  Cards (*straight)(const Cards& hand, const Cards& selected, int length, int cardNew);
  // Null in a game without consecutive pairs.
  Cards (*pairRun)(const Cards& hand, const Cards& selected);
};

// Guesses the combination that the player is building, now that `cardNew` has been raised too.
Cards GuessCombination(const Completers& complete, const Cards& hand, const Cards& table, const Cards& raised,
                       int cardNew);

}  // namespace zv
