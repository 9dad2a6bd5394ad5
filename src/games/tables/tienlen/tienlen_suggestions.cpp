/*
 * Decides whether a hand can beat the cards on the table by Tiến Lên's rules, and completes a
 * selection into a straight or a run of consecutive pairs. SuggestionPass tries the finders that
 * suit the number and pattern of the table's cards, including the combinations that beat twos.
 * SuggetsSelectedCard gives the two completers to GuessCombination. An empty result from a finder
 * or completer means that nothing fits.
 */
#include "games/tables/tienlen/tienlen_suggestions.h"

#include <algorithm>
#include <cstdlib>

namespace zv::tienlen {
namespace {

constexpr size_t kShortestPairRun = 6;

bool ExtendsPairRun(const Cards& run, int card) {
  // At an even size the last pair is complete and the next rank must follow. At an odd size its
  // partner is due, and the suit test keeps a card from being paired with itself.
  if (run.size() % 2 == 0) return Follows(card, run.back());
  return RankOf(card) == RankOf(run.back()) && SuitOf(card) != SuitOf(run.back());
}

bool AreNeighbours(int low, int high) { return std::abs(RankOf(low) - RankOf(high)) == 1 || Follows(high, low); }

// The card that was tapped last steers the straight: at its low end downwards, at its high end upwards.
bool ExtendsStraight(const Cards& run, int card, int cardNew) {
  const int rank = RankOf(card);
  const int low = RankOf(run.front());
  const int high = RankOf(run.back());
  // The ace's rank is not one above the king's, so this step needs its own test.
  if (rank == kAce && high == kKing) return true;
  if (run.size() >= 2 && cardNew == run.front()) return rank == low - 1;
  if (run.size() >= 2 && cardNew == run.back()) return rank == high + 1;
  return (rank == high + 1 && rank > low) || (rank == low - 1 && rank < high);
}

bool BeatsSingle(int card, int single) {
  // A smaller suit value is the stronger one: at equal rank, suit 0 beats suit 2.
  return RankOf(card) == RankOf(single) ? SuitOf(card) < SuitOf(single) : Outranks(RankOf(card), RankOf(single));
}

}  // namespace

Cards checkDoi(const Cards& hand, int mask) {
  for (size_t i = 0; i + 1 < hand.size(); ++i) {
    const int card = hand[i];
    const int rank = RankOf(card);
    for (const int partner : OfRank(hand, rank)) {
      // Two pairs of one rank share out its four suits, so ours is the stronger exactly when it
      // holds the hearts. The table's own suits need not be known.
      const bool hasHearts = SuitOf(card) == kHearts || SuitOf(partner) == kHearts;
      if (partner != card && (rank == mask ? hasHearts : Outranks(rank, mask))) return {card, partner};
    }
  }
  return {};
}

Cards checkDoiThong(const Cards& hand, int count, int minCard, int chat) {
  for (const int start : hand) {
    const int rank = RankOf(start);
    // A run from the king would need twos after the aces, and no run may hold them.
    if (rank == kTwo || rank == kKing || rank < minCard) continue;
    Cards run{start};
    for (const int card : hand) {
      if (std::ssize(run) < 2 * count && ExtendsPairRun(run, card)) run.push_back(card);
    }
    if (std::ssize(run) != 2 * count) continue;
    // Against 5 5 6 6 7 7, a run of three pairs from 6 wins by rank, while one from 5 must have
    // the hearts among its sevens.
    const bool endsOnHearts = SuitOf(run.back()) == kHearts || SuitOf(run[run.size() - 2]) == kHearts;
    if (rank != minCard || chat == kAnySuit || endsOnHearts) return run;
  }
  return {};
}

Cards checkDay(const Cards& hand, int length, int minCard, int maxCard, int chat) {
  for (const int start : hand) {
    if (RankOf(start) < minCard) continue;
    Cards run{start};
    for (const int card : hand) {
      if (RankOf(card) == kTwo || !Follows(card, run.back())) continue;
      run.push_back(card);
      if (std::ssize(run) != length) continue;
      const int top = RankOf(card);
      // The ace is named apart because its rank value is low although it tops a straight.
      if (top == maxCard ? SuitOf(card) < chat : top == kAce || top > maxCard) return run;
      if (top != maxCard) break;
      // Against 3 4 5 with a 5 of suit 1, our 5 of suit 2 is dropped here and a later 5 of suit 0
      // completes the run.
      run.pop_back();  // a stronger suit of that rank may still come
    }
  }
  return {};
}

Cards checkDoiThong(const Cards& hand, const Cards& selected) {
  if (selected.empty()) return {};
  Cards run = selected;
  // The body runs before the test, so a selection of three full pairs is carried on to four, or
  // yields nothing if the hand cannot do it.
  do {
    const auto next =
        std::ranges::find_if(hand, [&run](int card) { return RankOf(card) != kTwo && ExtendsPairRun(run, card); });
    if (next == hand.end()) return {};
    run.push_back(*next);
  } while (run.size() < kShortestPairRun || run.size() % 2 != 0);
  return run;
}

Cards checkDay(const Cards& hand, const Cards& selected, int length, int cardNew) {
  Cards run = selected;
  const auto gap = std::ranges::adjacent_find(run, [](int low, int high) { return !AreNeighbours(low, high); });
  if (run.empty() || gap != run.end()) return {};
  const bool endsOnAce = RankOf(run.back()) == kAce;
  if (endsOnAce && std::ssize(run) == length) return run;
  // King and ace can grow only downwards, and at a length of 3 the queen is the one rank that
  // fits.
  if (endsOnAce && length == 3 && run.size() == 2 && RankOf(run.front()) == kKing) {
    const Cards queen = OfRank(hand, kQueen, 1);
    return queen.empty() ? Cards() : Cards{run[0], run[1], queen[0]};
  }
  for (const int card : hand) {
    if (RankOf(card) == RankOf(run.back()) || RankOf(card) == kTwo) continue;
    if (ExtendsStraight(run, card, cardNew)) run.push_back(card);
    // ExtendsStraight takes the front and back for the low and high ends, so the run is put in
    // order before the next card is tried.
    run = SortListCard(run);
    if (std::ssize(run) == length) return run;
  }
  return {};
}

bool SuggestionPass(const Cards& hand, const Cards& table) {
  if (table.empty()) return false;
  const int count = static_cast<int>(table.size());
  const int first = RankOf(table.front());
  // The table's cards must come in rising order: the front gives the lowest rank, and the back the
  // rank and suit to beat.
  const int topSuit = SuitOf(table.back());
  const bool paired = count > 1 && RankOf(table[1]) == first;

  const auto four = [&](int mask) { return !checkTuquy(hand, mask, false).empty(); };
  // Starting from three with no suit to beat, this accepts a run of that many pairs at whatever
  // height.
  const auto anyPairRun = [&](int pairs) { return !checkDoiThong(hand, pairs, kThree, kAnySuit).empty(); };
  const auto higherPairRun = [&] { return !checkDoiThong(hand, count / 2, first, topSuit).empty(); };
  const auto chopsTwos = [&] { return first == kTwo && (four(kAnyRank) || anyPairRun(3)); };

  if (count == 1) return chopsTwos() || std::ranges::any_of(hand, [&](int c) { return BeatsSingle(c, table[0]); });
  if (count == 2) return !checkDoi(hand, first).empty() || chopsTwos();
  // From three cards up, equal first ranks tell sets and pair runs from straights: 6 6 6 is
  // paired, 6 7 8 is not.
  if (paired && count == 3) return !checkVenh3(hand, first).empty();
  if (paired && count == 4) return four(first) || anyPairRun(4);
  if (paired && count == 6) return four(kAnyRank) || higherPairRun() || anyPairRun(4);
  if (paired && count == 8 && higherPairRun()) return true;
  return !checkDay(hand, count, first, RankOf(table.back()), topSuit).empty();
}

Cards SuggetsSelectedCard(const Cards& hand, const Cards& table, const Cards& raised, int cardNew) {
  return GuessCombination({.straight = checkDay, .pairRun = checkDoiThong}, hand, table, raised, cardNew);
}

}  // namespace zv::tienlen
