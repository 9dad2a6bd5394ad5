// Tài Xỉu: big or small on three dice, at even money. The two sides bet against each other.
#pragma once

#include <cstdint>
#include <vector>

#include "localserver/minigames/dice_room.h"

namespace zv::server {

class TaiXiuRoom : public DiceRoom {
 public:
  explicit TaiXiuRoom(Server& server);

 private:
  // The values are the wire's.
  enum Side { kXiu = 0, kTai = 1 };

  struct Stake {
    int userId;
    Side side;
    int64_t amount;
    int64_t returned = 0;
  };

  static Side Winner(const Dice& dice);

  void OpenBetting() override;
  void PlaceBotBets() override;
  void AnnounceThrow() override;
  void Settle(Outbox& outbox) override;

  void OnTableInfo(Session& player, const ParamObject& params);
  void OnBet(Session& player, const ParamObject& params);
  void SendLog(Session& player);

  void ReturnUnmatchedStakes();
  void SettlePlayer(const Stake& total, Outbox& outbox);
  int64_t Total(Side side) const;
  // All of one player's stakes as one; its amount is 0 when there are none.
  Stake TotalOf(int userId) const;
  ParamObject Totals() const;
  ParamObject TotalsAndDice() const;

  std::vector<Stake> m_Stakes;  // in the order they were placed
};

}  // namespace zv::server
