/*
 * Deals five cards for a bet and pays a multiple of it by the hand they make. Deal draws the cards
 * and JudgeMiniPoker names the hand, leaving hands with no matched rank to JudgeFiveRanks. The
 * hand type is both the index into kFactors and the "card_type" sent, so the enum and the table
 * must keep the same order. A card id is suit * 13 + rank, where rank 0 is the ace and 10 the
 * jack.
 */
#include "localserver/minigames/mini_poker.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "localserver/server.h"

namespace zv::server {
namespace {

constexpr int kRanks = 13;
constexpr int kDeckSize = 52;
constexpr int kHandSize = 5;
constexpr int kAce = 0;
constexpr int kJack = 10;
// Sets of ranks, a bit for each.
constexpr unsigned kFiveInARow = 0b11111;
constexpr unsigned kTenToAce = 0b1'1110'0000'0001;

// By hand type. They pay back a little over nine tenths of the stakes.
constexpr float kFactors[] = {0, 2.5F, 4, 8, 20, 30, 50, 150, 500, 1000};
constexpr int kSeedBets = 10000;

// Needs five different ranks. The ace is bit 0, so ten to ace is no unbroken run of bits and has a
// mask of its own, while ace to five passes the shift test.
MiniPokerHand JudgeFiveRanks(const std::vector<int>& cards, unsigned ranks) {
  using enum MiniPokerHand::Type;
  const bool flush = std::ranges::all_of(cards, [&](int card) { return card / kRanks == cards[0] / kRanks; });
  const bool straight = ranks == kTenToAce || ranks >> std::countr_zero(ranks) == kFiveInARow;
  if (!flush && !straight) return {};
  const MiniPokerHand::Type both = ranks == kTenToAce ? kRoyalFlush : kStraightFlush;
  return {flush && straight ? both : flush ? kFlush : kStraight, {0, 1, 2, 3, 4}};
}

}  // namespace

MiniPokerHand JudgeMiniPoker(const std::vector<int>& cards) {
  using enum MiniPokerHand::Type;
  std::array<int, kRanks> counts{};
  unsigned ranks = 0;
  for (const int card : cards) {
    ++counts.at(card % kRanks);
    ranks |= 1U << card % kRanks;
  }
  std::vector<int> matched;
  for (int i = 0; i < kHandSize; ++i) {
    if (counts[cards[i] % kRanks] > 1) matched.push_back(i);
  }

  if (matched.empty()) return JudgeFiveRanks(cards, ranks);
  // Card ids differ, so no rank comes five times: five matched cards are three and two.
  if (matched.size() == 5) return {kFullHouse, matched};
  // Four of a kind leaves 2 ranks in the hand, two pairs leave 3.
  if (matched.size() == 4) return {std::popcount(ranks) == 2 ? kFour : kTwoPair, matched};
  if (matched.size() == 3) return {kThree, matched};
  const int pair = cards[matched[0]] % kRanks;
  return pair == kAce || pair >= kJack ? MiniPokerHand{kHighPair, matched} : MiniPokerHand{};
}

MiniPokerRoom::MiniPokerRoom(Server& server)
    : JackpotRoom(server, {"minipoker", "minipoker_jackpot_log", {100, 1000, 10000}, kSeedBets, true}) {}

void MiniPokerRoom::PutPayTable(ParamObject& tableInfo) const {
  tableInfo.PutFloatArray("factor_arr", {std::begin(kFactors), std::end(kFactors)});
}

JackpotRoom::Outcome MiniPokerRoom::Deal(int bet, int /*count*/) {
  std::vector<int> cards(kDeckSize);
  std::iota(cards.begin(), cards.end(), 0);
  // Cutting a shuffled deck gives five different ids, as JudgeMiniPoker requires.
  m_Server.Rng().Shuffle(cards);
  cards.resize(kHandSize);
  const MiniPokerHand hand = JudgeMiniPoker(cards);
  ParamObject reply;
  reply.PutIntArray("cards", cards).PutIntArray("cards_selected", hand.positions).PutInt("card_type", hand.type);
  return {std::move(reply), static_cast<int>(double{kFactors[hand.type]} * bet),
          hand.type == MiniPokerHand::kRoyalFlush};
}

void MiniPokerRoom::PutWins(ParamObject& reply, int win, int jackpot) const {
  // The total includes the jackpot, which is also told separately when there is one.
  reply.PutInt("money_win", win + jackpot);
  if (jackpot > 0) reply.PutLong("money_win_jackpot", jackpot);
}

}  // namespace zv::server
