// One hand of no-limit hold'em, from the blinds to the payout. It knows no clock, account or connection.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "localserver/betting/poker/hand_rank.h"

namespace zv::server::holdem {

// The values of the key "bet_choice".
enum class Choice { kCheck = 1, kCall = 2, kFold = 3, kRaise = 4 };

struct Action {
  Choice choice = Choice::kFold;
  int64_t amount = 0;  // of a raise: all that the player now puts in, the call included
};

struct Player {
  int seat = 0;
  int64_t stack = 0;
  std::vector<int> cards{};
  int64_t roundBet = 0;
  int64_t staked = 0;  // in the whole hand
  bool folded = false;
  std::optional<int64_t> answered{};  // the round's highest bet when the player last acted

  bool CanAct() const { return !folded && stack > 0; }
};

// What is open to the player who is to act. Where no raise is allowed, both bounds are the call.
struct Turn {
  int seat = 0;
  int64_t call = 0;
  int64_t raiseMin = 0;
  int64_t raiseMax = 0;
  bool callIsAllIn = false;
};

class Hand {
 public:
  static constexpr int kRiver = 3;

  // Two or more players with chips, in the order of play: the dealer is the last. Deals from the front of `deck`,
  // two cards to each and then the board, and posts the blinds.
  Hand(std::vector<Player> players, int64_t smallBlind, const std::vector<int>& deck);

  const std::vector<Player>& Players() const { return m_Players; }
  const Player* Find(int seat) const;
  const Player& Dealer() const { return m_Players.back(); }
  const Player& SmallBlind() const { return m_Players[SmallBlindIndex()]; }
  const Player& BigBlind() const { return m_Players[Next(SmallBlindIndex())]; }
  // 0 before the flop, then 1 to kRiver.
  int Round() const { return m_Round; }
  std::vector<int> Board() const;
  RankedHand BestHandOf(const Player& player) const;
  // All that has been staked, and the part of it from finished rounds.
  int64_t Pot() const;
  int64_t GatheredPot() const;
  int PlayersLeft() const;

  // Nothing once the round's betting is over.
  std::optional<Turn> CurrentTurn() const;
  // What the action would take from the stack; nothing if it is out of turn or out of bounds.
  std::optional<int64_t> Cost(int seat, Action action) const;
  // False, with nothing changed, where Cost gives nothing.
  bool Act(int seat, Action action);

  // These follow a round's betting.

  struct Refund {
    int seat = 0;
    int64_t amount = 0;
  };
  // The part of the highest bet that nobody matched.
  std::optional<Refund> UncalledBet() const;
  // Gives that part back to the stack.
  void Return(const Refund& refund);
  // Opens the next round, and returns its new board cards.
  std::vector<int> NextRound();
  // Adds each player's winnings to their stack, and returns them in the order of Players.
  std::vector<int64_t> Settle();
  // What each player would win, in the order of Players, if those `left out` had staked nothing: together, all that the
  // others have staked. When only the folded are left, each of them wins their own stake back.
  std::vector<int64_t> Shares(const std::vector<bool>& leftOut) const;
  // Adds to the players' stacks, in the order of Players.
  void Pay(const std::vector<int64_t>& amounts);

 private:
  // With two players the dealer posts the small blind.
  size_t SmallBlindIndex() const { return m_Players.size() == 2 ? 1 : 0; }
  size_t Next(size_t index) const { return (index + 1) % m_Players.size(); }
  bool MustAct(const Player& player) const;
  void PassTurnAfter(size_t index);
  static void Stake(Player& player, int64_t amount);

  std::vector<Player> m_Players;
  std::vector<int> m_Board;  // all five, whatever the round
  int64_t m_BigBlind;
  int64_t m_HighestBet;
  int64_t m_RaiseStep;
  int m_Round = 0;
  std::optional<size_t> m_ToAct;
};

}  // namespace zv::server::holdem
