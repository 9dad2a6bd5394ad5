#include "localserver/betting/poker/poker_bot.h"

#include <algorithm>

namespace zv::server::holdem {
namespace {

constexpr double kHighestRank = 12;
// How far a mood moves a bot's opinion of its cards, either way: its bluffs and its slow plays.
constexpr double kMood = 0.15;
constexpr double kWorthRaising = 0.68;
constexpr double kChanceToRaise = 0.6;
// Bots like to see cards, so they call a little more than the odds allow.
constexpr double kCuriosity = 0.08;
constexpr int64_t kRoundSum = 500;

// Confidence, here and below, runs from 0 for hopeless to about 1 for unbeatable.
double OpeningConfidence(const std::vector<int>& cards) {
  const double height = (RankOf(cards[0]) + RankOf(cards[1])) / (2 * kHighestRank);
  if (RankOf(cards[0]) == RankOf(cards[1])) return 0.55 + 0.4 * height;
  return 0.15 + 0.45 * height + (SuitOf(cards[0]) == SuitOf(cards[1]) ? 0.08 : 0);
}

double Confidence(const Hand& hand, const Player& player) {
  if (hand.Round() == 0) return OpeningConfidence(player.cards);
  const RankedHand best = hand.BestHandOf(player);
  // What lies on the board is everybody's.
  const int gain = static_cast<int>(best.type) - static_cast<int>(BestHand(hand.Board()).type);
  return std::min(0.1 + 0.28 * gain + 0.2 * RankOf(best.cards[0]) / kHighestRank, 1.0);
}

}  // namespace

Action ChooseAction(const Hand& hand, Random& random) {
  const Turn turn = hand.CurrentTurn().value();
  const double confidence = Confidence(hand, *hand.Find(turn.seat)) + random.Real(-kMood, kMood);
  if (confidence > kWorthRaising && turn.raiseMax > turn.call && random.Chance(kChanceToRaise)) {
    const int64_t halfPot = hand.Pot() / 2 / kRoundSum * kRoundSum;
    return {Choice::kRaise, std::clamp(turn.call + halfPot, turn.raiseMin, turn.raiseMax)};
  }
  if (turn.call == 0) return {Choice::kCheck};
  const double price = static_cast<double>(turn.call) / static_cast<double>(hand.Pot() + turn.call);
  return {confidence + kCuriosity > price ? Choice::kCall : Choice::kFold};
}

}  // namespace zv::server::holdem
