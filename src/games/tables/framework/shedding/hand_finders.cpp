/*
 * Sorts cards and suggests which to raise beside those the player has raised. GuessCombination
 * sorts the raised cards and hands them to Guess, which infers the set being built from their
 * count and first ranks, either to lead or to answer the set on the table. Straights and pair runs
 * go to the game's own Completers; sets of one rank are searched for here.
 */
#include "games/tables/framework/shedding/hand_finders.h"

#include <algorithm>
#include <cstdlib>

namespace zv {
namespace {

// Wraps the ranks so that the three gets 0 and the ace and the two come after the king.
constexpr int OrderKey(int card) { return (RankOf(card) + kRankCount - kThree) % kRankCount; }

// Adds cards of the first one's rank until there are that many.
Cards FillOfAKind(const Cards& hand, Cards cards, size_t count) {
  if (cards.empty() || cards.size() >= count) return {};
  for (const int card : OfRank(hand, RankOf(cards.front()))) {
    if (std::ranges::count(cards, card) == 0) cards.push_back(card);
    if (cards.size() == count) return cards;
  }
  return {};
}

struct Guess {
  const Completers& complete;
  const Cards& hand;
  const Cards selected;
  const int cardNew;

  int Rank(size_t index) const { return RankOf(selected[index]); }
  Cards Straight(int length) const { return complete.straight(hand, selected, length, cardNew); }
  Cards PairRun() const { return complete.pairRun ? complete.pairRun(hand, selected) : Cards(); }
  Cards FourOf(int rank) const { return checkTuquy(hand, rank, true); }

  Cards ToLead() const {
    const int count = static_cast<int>(selected.size());
    if (count < 2) return {};
    const bool paired = Rank(0) == Rank(1);
    if (count == 2) {
      const int gap = std::abs(Rank(0) - Rank(1));
      if (paired) return checkVenh3(hand, selected);
      // Neighbours such as 5 and 6, or king and ace, whose numbers lie furthest apart.
      return gap == 1 || gap == kKing - kAce ? Straight(3) : Cards();
    }
    // Raised cards 5 5 6 are read as the start of consecutive pairs; 5 5 5 fails the last test and
    // asks for all four fives below.
    if ((count == 3 || count == 7) && paired && Rank(2) == Rank(0) + 1) return PairRun();
    if (count == 3 && paired) return FourOf(Rank(0));
    return Rank(2) == Rank(1) + 1 ? Straight(count + 1) : Cards();
  }

  Cards ToAnswer(const Cards& table) const {
    const int count = static_cast<int>(table.size());
    const int first = RankOf(table.front());
    switch (count) {
      case 1:
        if (first != kTwo) return {};
        // Against a single two, two raised cards mean consecutive pairs, where the game has them;
        // otherwise the four of the first raised rank are sought.
        return selected.size() == 2 && complete.pairRun ? PairRun() : FourOf(Rank(0));
      case 2:
        return selected.size() == 1 ? checkDoi(hand, selected) : Cards();
      case 3:
      case 4:
        if (RankOf(table[1]) == first) return count == 3 ? checkVenh3(hand, selected) : FourOf(first);
        return RankOf(table[1]) == first + 1 ? Straight(count) : Cards();
      case 6:
      case 8:
        if (selected.size() != 2) return {};
        // A raised pair means consecutive pairs, and two neighbouring ranks a straight as long as
        // the table's.
        if (Rank(0) == Rank(1)) return PairRun();
        return Rank(1) == Rank(0) + 1 ? Straight(count) : Cards();
      default:
        return Straight(count);
    }
  }
};

}  // namespace

Cards SortListCard(Cards cards) {
  // The suit is negated so that higher suit numbers, the weaker ones, come first within a rank.
  std::ranges::sort(cards, {}, [](int card) { return std::pair(OrderKey(card), -SuitOf(card)); });
  return cards;
}

Cards OfRank(const Cards& hand, int rank, size_t most) {
  Cards found;
  for (const int card : hand) {
    if (RankOf(card) == rank && found.size() < most) found.push_back(card);
  }
  return found;
}

Cards checkTuquy(const Cards& hand, int mask, bool isEqual) {
  for (const int card : hand) {
    const int rank = RankOf(card);
    const bool wanted = mask == kAnyRank || (isEqual ? rank == mask : IsHighOrAbove(rank, mask));
    if (Cards four = OfRank(hand, rank); wanted && four.size() == 4) return four;
  }
  return {};
}

Cards checkVenh3(const Cards& hand, int mask) {
  for (const int card : hand) {
    if (Cards three = OfRank(hand, RankOf(card), 3); three.size() == 3 && Outranks(RankOf(card), mask)) return three;
  }
  return {};
}

Cards checkVenh3(const Cards& hand, const Cards& selected) { return FillOfAKind(hand, selected, 3); }

Cards checkDoi(const Cards& hand, const Cards& selected) {
  return selected.empty() ? Cards() : FillOfAKind(hand, {selected.front()}, 2);
}

Cards GuessCombination(const Completers& complete, const Cards& hand, const Cards& table, const Cards& raised,
                       int cardNew) {
  const Guess guess{complete, hand, SortListCard(raised), cardNew};
  // An empty `raised` goes to ToLead, which returns nothing below two cards; ToAnswer reads the
  // first card of both lists.
  return table.empty() || raised.empty() ? guess.ToLead() : guess.ToAnswer(table);
}

}  // namespace zv
