/*
 * Compares hands and settles bets without any state of its own. Strength folds the rules of
 * comparison into one tuple, on which Beats and NextBanker both rest, while Multiplier sets the
 * pay. Settle goes over the players twice, since what the banker collects first can pay the
 * winners.
 */
#include "localserver/betting/bacay/bacay_rules.h"

#include <algorithm>
#include <tuple>

namespace zv::server::bacay {
namespace {

constexpr int kSuitSize = 13;
constexpr int kHighestValue = 9;
constexpr int kAceOfRo = 13;
// By suit: Cơ, Rô, Bích, Tép.
constexpr int kSuitOrder[] = {2, 3, 0, 1};

int Value(int card) { return card % kSuitSize + 1; }

int CardOrder(int card) {
  // The suit outweighs the value: the nine of Rô is 3 * 13 + 9 = 48, and its ace, raised to 10, is
  // 49.
  return kSuitOrder[card / kSuitSize] * kSuitSize + (card == kAceOfRo ? kHighestValue + 1 : Value(card));
}

std::tuple<bool, int, int> Strength(const Cards& hand) {
  const bool three = IsThreeOfKind(hand);
  return {three, three ? Value(hand[0]) : Points(hand), CardOrder(std::ranges::max(hand, {}, CardOrder))};
}

}  // namespace

Cards Deck() {
  Cards deck;
  for (int card = 0; card < kSuitSize * std::ssize(kSuitOrder); ++card) {
    if (Value(card) <= kHighestValue) deck.push_back(card);
  }
  return deck;
}

int Points(const Cards& hand) {
  int sum = 0;
  for (const int card : hand) sum += Value(card);
  // The shift by one gives 10 in place of 0: a sum of 20 becomes 19 % 10 + 1 = 10, and 14 becomes
  // 4.
  return (sum - 1) % kBestPoints + 1;
}

bool IsThreeOfKind(const Cards& hand) { return std::ranges::count(hand, Value(hand[0]), Value) == kHandSize; }

bool Beats(const Cards& hand, const Cards& other) { return Strength(hand) > Strength(other); }

int Multiplier(const Cards& winner) {
  if (IsThreeOfKind(winner)) return kHighestMultiplier;
  return Points(winner) == kBestPoints ? 2 : 1;
}

std::vector<int64_t> Settle(std::span<const Player> players, int bankerSeat) {
  const auto banker = std::ranges::find(players, bankerSeat, &Player::seat);
  std::vector<int64_t> changes(players.size());
  int64_t& bank = changes[banker - players.begin()];
  for (size_t i = 0; i < players.size(); ++i) {
    // No hand beats itself, so both loops pass over the banker's own entry.
    if (!Beats(banker->cards, players[i].cards)) continue;
    // A bet of 5,000 against a triple costs 15,000, or 8,000 if that is all the player has.
    changes[i] = -std::min(players[i].bet * Multiplier(banker->cards), players[i].funds);
    bank -= changes[i];
  }
  for (size_t i = 0; i < players.size(); ++i) {
    if (!Beats(players[i].cards, banker->cards)) continue;
    // The funds plus the running change are what the banker has left, so later winners may get
    // less or nothing.
    changes[i] = std::min(players[i].bet * Multiplier(players[i].cards), banker->funds + bank);
    bank -= changes[i];
  }
  return changes;
}

int NextBanker(std::span<const Player> players, int bankerSeat) {
  const Player& best = *std::ranges::max_element(players, {}, [](const Player& one) { return Strength(one.cards); });
  return Multiplier(best.cards) > 1 ? best.seat : bankerSeat;
}

}  // namespace zv::server::bacay
