// The card id that every table speaks: suit × 13 + rank, and 52 for the back.
#pragma once

#include <vector>

namespace zv {

using Cards = std::vector<int>;

inline constexpr int kRankCount = 13;
inline constexpr int kDeckSize = 52;
inline constexpr int kCardBack = 52;

// Ranks 2 to 9 are the threes to the tens.
inline constexpr int kAce = 0;
inline constexpr int kTwo = 1;
inline constexpr int kThree = 2;
inline constexpr int kQueen = 11;
inline constexpr int kKing = 12;

// The suits are Cơ, Rô, Bích and Tép, and the smaller is the stronger.
inline constexpr int kHearts = 0;

constexpr int RankOf(int card) { return card % kRankCount; }
constexpr int SuitOf(int card) { return card / kRankCount; }

}  // namespace zv
