// The stakes of one Xóc Đĩa match: which of them stand, and what they win.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zv::server {

// In the order that every list by door has on the wire.
enum Door { kEven, kOdd, kNoRed, kOneRed, kThreeRed, kFourRed, kDoorCount };

inline constexpr int kCoinCount = 4;

using ByDoor = std::array<int64_t, kDoorCount>;

// What a stake on the door gains for each unit when that many coins are red: its odds, or -1.
int Gain(Door door, int reds);

// Stakes are struck off latest first, and added to `returns`, which is by seat.
class StakeBook {
 public:
  using Returns = std::vector<ByDoor>;

  explicit StakeBook(int seatCount) : m_SeatCount(seatCount) {}

  void Add(int seat, Door door, int64_t amount);
  const ByDoor& Totals() const { return m_Totals; }
  ByDoor StakesOf(int seat) const;

  // Strikes off all that the bank would have to cover on the door: an exact door's stakes, and what even or odd holds
  // beyond the other.
  void Uncover(Door door, Returns& returns);
  // Strikes off all of the seat's stakes.
  void Withdraw(int seat, Returns& returns);
  // Strikes off stakes until no throw can cost the bank more than it has.
  void LimitTo(int64_t bank, Returns& returns);
  Returns NoReturns() const { return Returns(m_SeatCount); }

 private:
  struct Stake {
    int seat;
    Door door;
    int64_t amount;
  };

  void Strike(Stake& stake, int64_t amount, Returns& returns);
  int64_t BankLoss(int reds) const;

  int m_SeatCount;
  std::vector<Stake> m_Stakes;
  ByDoor m_Totals{};
};

}  // namespace zv::server
