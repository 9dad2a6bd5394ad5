/*
 * Plays one hand of hold'em as plain state, without timers or messages. Act changes the betting
 * once Cost has judged the action by CurrentTurn, and PassTurnAfter then finds who is next. When
 * it finds nobody, the betting of the round is over, and NextRound can open more of the board.
 * UncalledBet reads the bets of the current round, so it has to be asked before NextRound clears
 * them. Settle pays out the stakes at the end.
 */
#include "localserver/betting/poker/holdem_hand.h"

#include <algorithm>

#include "localserver/betting/poker/pots.h"

namespace zv::server::holdem {
namespace {

constexpr int kHoleCards = 2;
constexpr int kBoardSizeByRound[] = {0, 3, 4, 5};

}  // namespace

Hand::Hand(std::vector<Player> players, int64_t smallBlind, const std::vector<int>& deck)
    : m_Players(std::move(players)), m_BigBlind(2 * smallBlind), m_HighestBet(m_BigBlind), m_RaiseStep(m_BigBlind) {
  // The deck must hold two cards for each player and five more. The whole board is fixed here, and
  // Board shows as much of it as the round allows.
  auto top = deck.begin();
  for (Player& player : m_Players) {
    player.cards.assign(top, top + kHoleCards);
    top += kHoleCards;
  }
  m_Board.assign(top, top + kBoardSizeByRound[kRiver]);

  const size_t small = SmallBlindIndex();
  const size_t big = Next(small);
  // A short stack posts what it has, while the bet to match stays at the full big blind. Posting
  // does not count as an answer, so the big blind can still get a turn.
  Stake(m_Players[small], std::min(smallBlind, m_Players[small].stack));
  Stake(m_Players[big], std::min(m_BigBlind, m_Players[big].stack));
  PassTurnAfter(big);
}

const Player* Hand::Find(int seat) const {
  const auto found = std::ranges::find(m_Players, seat, &Player::seat);
  return found == m_Players.end() ? nullptr : &*found;
}

std::vector<int> Hand::Board() const { return {m_Board.begin(), m_Board.begin() + kBoardSizeByRound[m_Round]}; }

RankedHand Hand::BestHandOf(const Player& player) const {
  std::vector<int> cards = Board();
  cards.insert(cards.end(), player.cards.begin(), player.cards.end());
  return BestHand(cards);
}

int64_t Hand::Pot() const {
  int64_t pot = 0;
  for (const Player& player : m_Players) pot += player.staked;
  return pot;
}

int64_t Hand::GatheredPot() const {
  int64_t pot = Pot();
  for (const Player& player : m_Players) pot -= player.roundBet;
  return pot;
}

int Hand::PlayersLeft() const { return static_cast<int>(std::ranges::count(m_Players, false, &Player::folded)); }

std::optional<Turn> Hand::CurrentTurn() const {
  if (!m_ToAct) return std::nullopt;
  const Player& player = m_Players[*m_ToAct];
  const int64_t call = std::min(m_HighestBet - player.roundBet, player.stack);
  // An all-in for less than a full raise does not let those who have acted raise again.
  const bool mayRaise = !player.answered || m_HighestBet - *player.answered >= m_RaiseStep;
  const int64_t raiseMax = mayRaise ? player.stack : call;
  // Amounts are chips to add, not totals. A stack of 150 facing a call of 100 and a step of 100
  // may still go all-in, as the least raise is cut to 150.
  return Turn{player.seat, call, std::min(call + m_RaiseStep, raiseMax), raiseMax, call == player.stack};
}

// Nothing means that the action is not allowed, while 0 means that it is allowed and free.
std::optional<int64_t> Hand::Cost(int seat, Action action) const {
  const std::optional<Turn> turn = CurrentTurn();
  if (!turn || turn->seat != seat) return std::nullopt;
  if (action.choice == Choice::kFold || (action.choice == Choice::kCheck && turn->call == 0)) return 0;
  if (action.choice == Choice::kCall) return turn->call;
  const bool inBounds = action.amount >= turn->raiseMin && action.amount <= turn->raiseMax;
  if (action.choice == Choice::kRaise && inBounds) return action.amount;
  return std::nullopt;
}

bool Hand::Act(int seat, Action action) {
  const std::optional<int64_t> cost = Cost(seat, action);
  if (!cost) return false;
  Player& player = m_Players[*m_ToAct];
  player.folded = action.choice == Choice::kFold;
  Stake(player, *cost);
  // Measured before m_HighestBet moves, or a raise would come out as 0. A call or a fold gives no
  // more than 0 and leaves the step alone.
  m_RaiseStep = std::max(m_RaiseStep, player.roundBet - m_HighestBet);
  m_HighestBet = std::max(m_HighestBet, player.roundBet);
  player.answered = m_HighestBet;
  PassTurnAfter(*m_ToAct);
  return true;
}

std::optional<Hand::Refund> Hand::UncalledBet() const {
  const Player& highest = *std::ranges::max_element(m_Players, {}, &Player::roundBet);
  int64_t matched = 0;
  for (const Player& player : m_Players) {
    if (&player != &highest) matched = std::max(matched, player.roundBet);
  }
  // Bets of 500, 300 and 200 leave 200 uncalled. Folded players' bets count as well, and a tie at
  // the top leaves nothing.
  const int64_t excess = highest.roundBet - matched;
  if (excess == 0) return std::nullopt;
  return Refund{highest.seat, excess};
}

void Hand::Return(const Refund& refund) {
  Stake(*std::ranges::find(m_Players, refund.seat, &Player::seat), -refund.amount);
}

std::vector<int> Hand::NextRound() {
  // The old size is read before the round steps up, so just the new cards are returned: three,
  // then one, then one. The last round has no next, and must not get here.
  const int shown = kBoardSizeByRound[m_Round++];
  m_HighestBet = 0;
  m_RaiseStep = m_BigBlind;
  for (Player& player : m_Players) {
    player.roundBet = 0;
    player.answered.reset();
  }
  PassTurnAfter(m_Players.size() - 1);
  return {m_Board.begin() + shown, m_Board.begin() + kBoardSizeByRound[m_Round]};
}

std::vector<int64_t> Hand::Settle() {
  std::vector<int64_t> winnings = Shares(std::vector<bool>(m_Players.size()));
  Pay(winnings);
  return winnings;
}

std::vector<int64_t> Hand::Shares(const std::vector<bool>& leftOut) const {
  std::vector<Claim> claims;
  for (size_t i = 0; i < m_Players.size(); ++i) {
    const Player& player = m_Players[i];
    if (leftOut[i]) {
      claims.emplace_back();
    } else {
      // A folded player's stake goes in without a strength. A hand that ends before the board
      // opens is ranked by its two cards.
      claims.push_back({player.staked, player.folded ? std::nullopt : std::optional(BestHandOf(player).strength)});
    }
  }
  // If all who are not left out have folded, there is no hand to win the pots, and they get their
  // own stakes back.
  if (std::ranges::any_of(claims, [](const Claim& claim) { return claim.strength.has_value(); })) {
    return SharePots(claims);
  }
  std::vector<int64_t> ownStakes;
  for (const Claim& claim : claims) ownStakes.push_back(claim.staked);
  return ownStakes;
}

void Hand::Pay(const std::vector<int64_t>& amounts) {
  for (size_t i = 0; i < m_Players.size(); ++i) m_Players[i].stack += amounts[i];
}

bool Hand::MustAct(const Player& player) const {
  if (!player.CanAct()) return false;
  const bool opposed = std::ranges::count_if(m_Players, &Player::CanAct) > 1;
  // Without an answer in this round a player is asked even when there is nothing to call, so each
  // gets the chance to bet.
  if (opposed) return !player.answered || player.roundBet < m_HighestBet;
  // The last player with chips has nobody to bet against, and only answers an all-in.
  return std::ranges::any_of(m_Players,
                             [&](const Player& other) { return !other.folded && other.roundBet > player.roundBet; });
}

void Hand::PassTurnAfter(size_t index) {
  m_ToAct.reset();
  // Tries as many players as there are, beginning after the given one. If none must act, m_ToAct
  // stays empty.
  for (size_t tried = 0; tried < m_Players.size() && !m_ToAct; ++tried) {
    index = Next(index);
    if (MustAct(m_Players[index])) m_ToAct = index;
  }
}

void Hand::Stake(Player& player, int64_t amount) {
  player.stack -= amount;
  player.roundBet += amount;
  player.staked += amount;
}

}  // namespace zv::server::holdem
