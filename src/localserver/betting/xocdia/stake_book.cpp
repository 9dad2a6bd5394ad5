/*
 * Keeps the stakes on each door with a running total, and cuts them back to what the opposite door
 * or the bank can cover. Add and Strike change a stake and its door's total together, which the
 * other methods rely on. Money struck off is added to the caller's returns, while the stake stays
 * listed, perhaps at zero.
 */
#include "localserver/betting/xocdia/stake_book.h"

#include <algorithm>

namespace zv::server {

// Net gain per unit staked: with three reds, kOdd gives 1, kThreeRed 3 and the other doors -1. Two
// reds have no exact door, so kDoorCount fills that place.
int Gain(Door door, int reds) {
  constexpr int kThreeAlikeOdds = 3;
  constexpr int kFourAlikeOdds = 14;
  constexpr Door kExactDoors[kCoinCount + 1] = {kNoRed, kOneRed, kDoorCount, kThreeRed, kFourRed};
  if (door == (reds % 2 ? kOdd : kEven)) return 1;
  if (door != kExactDoors[reds]) return -1;
  return reds % 2 ? kThreeAlikeOdds : kFourAlikeOdds;
}

void StakeBook::Add(int seat, Door door, int64_t amount) {
  m_Stakes.push_back({seat, door, amount});
  m_Totals[door] += amount;
}

ByDoor StakeBook::StakesOf(int seat) const {
  ByDoor stakes{};
  for (const Stake& stake : m_Stakes) stakes[stake.door] += stake.seat == seat ? stake.amount : 0;
  return stakes;
}

// With 500 on kEven and 300 on kOdd, uncovering kEven returns 200, latest stakes first. Any other
// door is returned whole.
void StakeBook::Uncover(Door door, Returns& returns) {
  const int64_t matched = door == kEven || door == kOdd ? std::min(m_Totals[kEven], m_Totals[kOdd]) : 0;
  for (auto stake = m_Stakes.rbegin(); stake != m_Stakes.rend(); ++stake) {
    if (stake->door == door) Strike(*stake, std::min(stake->amount, m_Totals[door] - matched), returns);
  }
}

void StakeBook::Withdraw(int seat, Returns& returns) {
  for (Stake& stake : m_Stakes) {
    if (stake.seat == seat) Strike(stake, stake.amount, returns);
  }
}

// Needs a bank of at least zero: a loss above it then proves that a winning stake is left to find.
// With a bank of 1000, a lone 100 on kFourRed could cost 1400 and is struck whole.
void StakeBook::LimitTo(int64_t bank, Returns& returns) {
  for (int reds = 0; reds <= kCoinCount;) {
    if (BankLoss(reds) <= bank) {
      ++reds;
      continue;
    }
    Stake& latest = *std::find_if(m_Stakes.rbegin(), m_Stakes.rend(), [reds](const Stake& stake) {
      return stake.amount > 0 && Gain(stake.door, reds) > 0;
    });
    Strike(latest, latest.amount, returns);
    reds = 0;  // that stake was helping to pay for the other throws
  }
}

void StakeBook::Strike(Stake& stake, int64_t amount, Returns& returns) {
  stake.amount -= amount;
  m_Totals[stake.door] -= amount;
  returns[stake.seat][stake.door] += amount;
}

// Losing doors count against the loss, so a negative result is a profit for the bank.
int64_t StakeBook::BankLoss(int reds) const {
  int64_t loss = 0;
  for (int door = 0; door < kDoorCount; ++door) loss += m_Totals[door] * Gain(static_cast<Door>(door), reds);
  return loss;
}

}  // namespace zv::server
