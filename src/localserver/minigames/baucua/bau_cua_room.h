// Bầu Cua: a stake on a symbol comes back, with as much again for each die that shows it.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "localserver/minigames/dice_room.h"

namespace zv::server {

class BauCuaRoom : public DiceRoom {
 public:
  explicit BauCuaRoom(Server& server);

 private:
  // By symbol.
  using Stakes = std::array<int64_t, 6>;

  void OpenBetting() override;
  void PlaceBotBets() override;
  void AnnounceThrow() override;
  void Settle(Outbox& outbox) override;

  void OnTableInfo(Session& player, const ParamObject& params);
  void OnBet(Session& player, const ParamObject& params);

  ParamObject Totals() const;
  ParamObject TotalsAndHistory() const;

  std::map<int, Stakes> m_Stakes;  // by user id
  Stakes m_Totals{};
};

}  // namespace zv::server
