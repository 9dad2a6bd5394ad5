// The rules of Ba Cây: three cards each from the aces to the nines, and every player against the banker.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zv::server::bacay {

inline constexpr int kHandSize = 3;
inline constexpr int kBestPoints = 10;
// The most that a hand multiplies a bet by.
inline constexpr int kHighestMultiplier = 3;

using Cards = std::vector<int>;

// The 36 cards, in order.
Cards Deck();
// The last digit of the sum, where 0 counts as 10.
int Points(const Cards& hand);
bool IsThreeOfKind(const Cards& hand);
// Three of a kind beats points. Equal points go to the best card: Rô, Cơ, Tép, Bích, and within a suit the higher,
// except that the ace of Rô tops them all. So there are no ties.
bool Beats(const Cards& hand, const Cards& other);
// A winning ten pays double, and three of a kind triple.
int Multiplier(const Cards& winner);

struct Player {
  int seat = 0;
  int64_t funds = 0;  // the most that the player can lose
  int64_t bet = 0;
  Cards cards{};
};

// Each player's change of money; they add up to nothing. The banker collects first and then pays in the players'
// order, as far as the money goes.
std::vector<int64_t> Settle(std::span<const Player> players, int bankerSeat);

// The best hand takes the bank if it is a ten or better and beat the banker's.
int NextBanker(std::span<const Player> players, int bankerSeat);

}  // namespace zv::server::bacay
