// The Ba Cây table: bets against the banker, the deal, the reveals and the settlement. The host is the banker.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "localserver/betting/bacay/bacay_rules.h"
#include "localserver/tables/table_room.h"

namespace zv::server {

// No money moves before the settlement.
class BaCayRoom : public TableRoom {
 public:
  explicit BaCayRoom(Server& server);

 private:
  void StartMatch() override;
  ParamObject MatchInfo() const override;
  void OnSeated(int seat) override;
  int ChooseHost() const override;

  void AnnounceBanker();
  void Admit(int seat);
  void OnBet(Session& player, const ParamObject& params);
  bool PlaceBet(int seat, int64_t amount);
  void Deal();
  void Reveal(int seat);
  void Finish();
  bacay::Player* Find(int seat);

  std::vector<bacay::Player> m_Players;  // empty between matches
  std::set<int> m_Revealed;
  bool m_Dealt = false;
  int64_t m_BetMax = 0;
  TimerId m_RevealEnds;
  // User ids: who has won the bank for the next match, and who was last announced.
  int m_NextBanker = 0;
  int m_AnnouncedBanker = 0;
};

}  // namespace zv::server
