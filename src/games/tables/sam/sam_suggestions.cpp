/*
 * Decides whether a hand can beat the cards on the table by Sâm's rules, and completes a player's
 * selection into a combination. SuggestionPass picks a finder by the number of cards and by
 * whether the first two share a rank, while SuggetsSelectedCard passes the straight completer to
 * GuessCombination. An empty result from a finder or completer means that nothing fits.
 */
#include "games/tables/sam/sam_suggestions.h"

#include <algorithm>

namespace zv::sam {
namespace {

// The card that was tapped last steers the straight: at its low end downwards, at its high end upwards.
bool ExtendsStraight(const Cards& run, int card, int cardNew) {
  const int rank = RankOf(card);
  const bool below = rank == RankOf(run.front()) - 1;
  const bool above = rank == RankOf(run.back()) + 1;
  // Sorting moves an ace taken after the king to the front, so this test on the front refuses a
  // second one.
  if (rank == kAce && RankOf(run.back()) == kKing) return RankOf(run.front()) != kAce;
  // From a lone 7 both directions are open. Once the 6 has joined, the tapped 7 is the high end
  // and the next card must be an 8.
  if (run.size() >= 2 && cardNew == run.front()) return below;
  if (run.size() >= 2 && cardNew == run.back()) return above;
  return above || below;
}

}  // namespace

Cards SortDay(Cards cards) {
  for (size_t i = 0; i < cards.size(); ++i) {
    for (size_t j = i + 1; j < cards.size(); ++j) {
      if (RankOf(cards[j]) < RankOf(cards[i])) std::swap(cards[i], cards[j]);
    }
  }
  return cards;
}

Cards checkDoi(const Cards& hand, int mask) {
  for (const int card : hand) {
    if (Cards pair = OfRank(hand, RankOf(card), 2); pair.size() == 2 && Outranks(RankOf(card), mask)) return pair;
  }
  return {};
}

Cards checkDay(const Cards& hand, int length, int minCard) {
  for (const int start : hand) {
    if (RankOf(start) <= minCard) continue;
    Cards run{start};
    for (const int card : hand) {
      // The hand is walked once per start, so each card must lie behind the one it follows. A
      // second card of the same rank is passed over.
      if (RankOf(card) != kTwo && Follows(card, run.back())) run.push_back(card);
      if (std::ssize(run) == length) return run;
    }
  }
  return {};
}

Cards checkDay(const Cards& hand, const Cards& selected, int length, int cardNew) {
  Cards run = SortDay(selected);
  const auto gap = std::ranges::adjacent_find(run, [](int low, int high) { return RankOf(high) != RankOf(low) + 1; });
  if (run.empty() || gap != run.end()) return {};
  const auto add = [&run](int card) {
    run.push_back(card);
    run = SortDay(run);
  };
  const Cards firstAce = OfRank(hand, kAce, 1);
  for (const int card : hand) {
    if (RankOf(card) == RankOf(run.back())) continue;
    if (ExtendsStraight(run, card, cardNew)) add(card);
    if (std::ssize(run) != length && RankOf(run.front()) == kTwo && !firstAce.empty()) add(firstAce.front());
    if (std::ssize(run) == length) return run;
  }
  return {};
}

bool SuggestionPass(const Cards& hand, const Cards& table) {
  if (table.empty()) return false;
  const int count = static_cast<int>(table.size());
  const int first = RankOf(table.front());
  const bool paired = count > 1 && RankOf(table[1]) == first;

  // Twos come before the general cases because a higher card or pair is no answer to them here: it
  // takes four of a kind.
  if ((count <= 2 && first == kTwo) || (paired && count == 6)) return !checkTuquy(hand, kAnyRank, false).empty();
  if (count == 1) return std::ranges::any_of(hand, [first](int card) { return Outranks(RankOf(card), first); });
  if (count == 2) return !checkDoi(hand, first).empty();
  if (paired && count == 3) return !checkVenh3(hand, first).empty();
  if (paired && count == 4) return !checkTuquy(hand, first, false).empty();
  if (paired && count == 8) return false;
  return !checkDay(hand, count, first).empty();
}

Cards SuggetsSelectedCard(const Cards& hand, const Cards& table, const Cards& raised, int cardNew) {
  return GuessCombination({.straight = checkDay, .pairRun = nullptr}, hand, table, raised, cardNew);
}

}  // namespace zv::sam
