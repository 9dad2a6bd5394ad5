/*
 * Finds the best hand by trying each choice of cards and comparing one number. BestHand passes a
 * choice to Rank, which has Classify name the type and put the cards in comparing order, then
 * packs both into the strength. That order matters, as the packing reads the cards from left to
 * right.
 */
#include "localserver/betting/poker/hand_rank.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace zv::server::holdem {
namespace {

constexpr int kHandSize = 5;
constexpr int kRankCount = 13;
constexpr int kFive = 3;
constexpr int kAce = 12;
constexpr int kBitsPerRank = 4;

// `cards` are five, by falling rank. The ace of a five-high straight moves to the end.
bool ArrangeAsStraight(std::vector<int>& cards) {
  // The five ranks differ here, so an ace followed by a five leaves just four, three and two.
  // Moved last, the ace counts low.
  if (RankOf(cards[0]) == kAce && RankOf(cards[1]) == kFive) {
    std::rotate(cards.begin(), cards.begin() + 1, cards.end());
    return true;
  }
  return RankOf(cards.front()) - RankOf(cards.back()) == kHandSize - 1;
}

// The type of a hand of at most five cards, and how many of them make it. Leaves them in the order they compare in.
std::pair<HandType, int> Classify(std::vector<int>& cards) {
  std::array<int, kRankCount> ofRank{};
  for (const int card : cards) ++ofRank[RankOf(card)];
  // Larger groups come first, then higher ranks: K 7 A 7 K becomes K K 7 7 A, so cards[largest]
  // below begins the next group.
  std::ranges::sort(cards, std::greater(), [&](int card) { return std::pair(ofRank[RankOf(card)], RankOf(card)); });

  const int size = static_cast<int>(cards.size());
  const int largest = ofRank[RankOf(cards[0])];
  const bool anotherPair = largest < size && ofRank[RankOf(cards[largest])] == 2;
  if (largest == 4) return {HandType::kFourOfKind, 4};
  if (largest == 3) return anotherPair ? std::pair(HandType::kFullHouse, 5) : std::pair(HandType::kThreeOfKind, 3);
  if (largest == 2) return anotherPair ? std::pair(HandType::kTwoPair, 4) : std::pair(HandType::kOnePair, 2);
  if (size < kHandSize) return {HandType::kHighCard, 1};

  const bool flush = std::ranges::count(cards, SuitOf(cards[0]), SuitOf) == kHandSize;
  if (!ArrangeAsStraight(cards)) return flush ? std::pair(HandType::kFlush, 5) : std::pair(HandType::kHighCard, 1);
  if (!flush) return {HandType::kStraight, 5};
  // A five-high straight flush now starts with its five, and so is not taken for a royal one.
  return {RankOf(cards[0]) == kAce ? HandType::kRoyalFlush : HandType::kStraightFlush, 5};
}

RankedHand Rank(std::vector<int> cards) {
  const auto [type, significant] = Classify(cards);
  auto strength = static_cast<uint32_t>(type);
  for (size_t i = 0; i < kHandSize; ++i) {
    // A rank is at most 12 and fits in 4 bits, with the type above all five. A five-high straight
    // gives 0x43210C; absent cards count as 0.
    strength = strength << kBitsPerRank | (i < cards.size() ? RankOf(cards[i]) : 0);
  }
  return {type, std::move(cards), significant, strength};
}

}  // namespace

RankedHand BestHand(std::span<const int> cards) {
  const int size = std::min(static_cast<int>(cards.size()), kHandSize);
  RankedHand best;
  // Each bit of the choice picks a card. Seven cards give 21 choices of five; five or fewer are
  // ranked all together.
  for (unsigned choice = 1; choice < 1U << cards.size(); ++choice) {
    if (std::popcount(choice) != size) continue;
    std::vector<int> chosen;
    for (size_t i = 0; i < cards.size(); ++i) {
      if (choice >> i & 1) chosen.push_back(cards[i]);
    }
    RankedHand hand = Rank(std::move(chosen));
    if (hand.strength > best.strength) best = std::move(hand);
  }
  return best;
}

}  // namespace zv::server::holdem
