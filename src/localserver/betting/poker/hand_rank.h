// Ranks poker hands: the best five of a player's cards and the board.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zv::server::holdem {

// The values of the key "hand_type".
enum class HandType {
  kHighCard,
  kOnePair,
  kTwoPair,
  kThreeOfKind,
  kStraight,
  kFlush,
  kFullHouse,
  kFourOfKind,
  kStraightFlush,
  kRoyalFlush,
};

struct RankedHand {
  HandType type = HandType::kHighCard;
  std::vector<int> cards;  // those that make the hand, then the kickers
  int significant = 0;     // how many make the hand
  uint32_t strength = 0;   // the higher wins; equal hands share
};

// 0 for a two, up to 12 for an ace.
constexpr int RankOf(int card) { return (card + 12) % 13; }
constexpr int SuitOf(int card) { return card / 13; }

// Of two to seven different cards.
RankedHand BestHand(std::span<const int> cards);

}  // namespace zv::server::holdem
