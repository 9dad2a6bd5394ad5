/*
 * Names, ranks and chooses sets of cards. A card is a number whose remainder by 13 is its rank (0
 * ace, 1 two, 2 three) and whose quotient is its suit. Classify gives a set its kind and strength,
 * and Beats compares two such sets. ChoosePlay lists candidates with Options, drops those that do
 * not beat the table and takes the least of the rest.
 */
#include "localserver/tables/combinations.h"

#include <algorithm>
#include <array>

namespace zv::server::shedding {
namespace {

using Kind = Combination::Kind;

constexpr int kRanks = 13;
constexpr int kSuits = 4;
constexpr int kTwoStep = 12;
constexpr size_t kShortestRun = 3;

// 0 for the three up to 12 for the two.
int Step(int card) { return (card + kRanks - 2) % kRanks; }
// The same with the ace and the two below the three.
int LowStep(int card) { return card % kRanks - 2; }

// Whether the cards, `width` to a rank, climb without a gap.
bool Climbs(const Cards& cards, size_t width, int (*step)(int)) {
  if (cards.size() < kShortestRun * width || cards.size() % width != 0) return false;
  for (size_t i = 0; i < cards.size(); ++i) {
    // The cards must already be sorted by `step`. For pairs 5 5 6 6 7 7 the steps are 2 2 3 3 4 4,
    // and the card at index 3 must be 2 + 3 / 2 = 3.
    if (step(cards[i]) != step(cards.front()) + static_cast<int>(i / width)) return false;
  }
  return true;
}

// Each of these chops the ones before it; 0 for any other set.
enum Chop { kNoChop, kOneTwo, kThreePairs, kFour, kFourPairs };

Chop ChopOf(const Combination& set) {
  // Classify makes no pair run under six cards, so any other size is four pairs or longer.
  if (set.kind == Kind::kPairRun) return set.cards.size() == 2 * kShortestRun ? kThreePairs : kFourPairs;
  if (set.kind != Kind::kOfAKind) return kNoChop;
  if (set.cards.size() == kSuits) return kFour;
  return set.cards.size() == 1 && IsTwo(set.cards.front()) ? kOneTwo : kNoChop;
}

// Every shape that the hand can make, each of its lowest cards and with every choice of top card.
std::vector<Combination> Options(Family family, const Cards& hand) {
  std::array<Cards, kRanks> byStep;
  // Filling from a sorted hand leaves each group with its lowest suit first, which the choice of
  // lowest cards and of tops below depends on.
  for (const int card : Sorted(hand)) byStep[Step(card)].push_back(card);
  std::vector<Combination> options;
  for (int first = 0; first < kRanks; ++first) {
    for (size_t width = 1; width <= kSuits; ++width) {
      Cards run;
      for (int step = first; step < kRanks && byStep[step].size() >= width; ++step) {
        const Cards& group = byStep[step];
        run.insert(run.end(), group.begin(), group.begin() + static_cast<ptrdiff_t>(width));
        for (size_t top = width - 1; top < group.size(); ++top) {
          Cards cards = run;
          cards.back() = group[top];
          // Many candidates are no set at all, such as two single cards of neighbouring ranks;
          // Classify filters them out.
          if (std::optional<Combination> set = Classify(family, cards)) options.push_back(std::move(*set));
        }
      }
    }
  }
  return options;
}

}  // namespace

bool IsTwo(int card) { return Step(card) == kTwoStep; }

// Suits count downwards, so card 41, a three, has 0 * 4 + 0 = 0 and card 1, a two, has 12 * 4 + 3
// = 51. No two cards tie.
int Power(int card) { return Step(card) * kSuits + (kSuits - 1 - card / kRanks); }

Cards Sorted(Cards cards) {
  std::ranges::sort(cards, {}, Power);
  return cards;
}

std::optional<Combination> Classify(Family family, const Cards& cards) {
  if (cards.empty()) return std::nullopt;
  Cards set = Sorted(cards);
  const int top = set.back();
  const int strength = family == Family::kSam ? Step(top) : Power(top);
  if (Step(set.front()) == Step(top)) return Combination{Kind::kOfAKind, set, strength};
  if (!IsTwo(top)) {
    if (Climbs(set, 1, Step)) return Combination{Kind::kStraight, set, strength};
    if (family == Family::kTienLen && Climbs(set, 2, Step)) return Combination{Kind::kPairRun, set, strength};
  } else if (family == Family::kSam) {
    // With ace and two moved below the three, A 2 3 has strength 0 and loses to 3 4 5 with 2,
    // while Q K A 2 shows a gap and is refused.
    std::ranges::sort(set, {}, LowStep);
    if (Climbs(set, 1, LowStep)) return Combination{Kind::kStraight, set, LowStep(set.back())};
  }
  return std::nullopt;
}

bool Beats(const Combination& play, const Combination& table) {
  if (play.kind == table.kind && play.cards.size() == table.cards.size()) return play.strength > table.strength;
  const bool pairOfTwos = table.cards.size() == 2 && IsTwo(table.cards.front());
  // ChopOf does not rate a pair of twos, so it is settled here: only four of a kind or a run of at
  // least four pairs chops it.
  if (pairOfTwos) return ChopOf(play) >= kFour;
  return ChopOf(table) != kNoChop && ChopOf(play) > ChopOf(table);
}

std::optional<Combination> ChoosePlay(Family family, const Cards& hand, const std::optional<Combination>& table) {
  std::vector<Combination> options = Options(family, hand);
  if (table) std::erase_if(options, [&](const Combination& set) { return !Beats(set, *table); });
  if (options.empty()) return std::nullopt;
  return std::ranges::min(options, {}, [&](const Combination& set) {
    const int size = static_cast<int>(set.cards.size());
    // Answering prefers fewer cards, then less strength, so a higher two is spent on a two before
    // four of a kind is. Leading prefers the lowest first card, then the larger set through the
    // negated size.
    return table ? std::pair(size, set.strength) : std::pair(Power(set.cards.front()), -size);
  });
}

}  // namespace zv::server::shedding
