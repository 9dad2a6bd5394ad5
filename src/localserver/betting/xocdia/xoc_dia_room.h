// The Xóc Đĩa table. The host banks every door that they do not sell. Without a host, even and odd stand only against
// each other, and the richest bot banks the exact doors.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "localserver/betting/xocdia/stake_book.h"
#include "localserver/tables/table_room.h"

namespace zv::server {

class XocDiaRoom : public TableRoom {
 public:
  explicit XocDiaRoom(Server& server);

 private:
  // The values are those of "game_state".
  enum class Step { kBetting = 3, kSelling = 4 };

  void OnJoin(Session& player) override;
  void StartMatch() override;
  ParamObject MatchInfo() const override;
  bool IsBoundToMatch(int seat) const override;
  void OnUnseating(int seat) override;
  void OnDeserted() override { Settle(); }
  int ChooseHost() const override;

  void OnBet(Session& player, const ParamObject& params);
  void OnSell(Session& player, const ParamObject& params);
  void OnRegisterHost(Session& player, const ParamObject& params);
  void OnCancelHost(Session& player, const ParamObject& params);
  void ChangeVolunteer(int seat, Session& player, std::string_view reply, std::string_view laterText);

  bool IsIn(Step step) const { return IsPlaying() && m_Step == step; }
  bool CanHost(int seat) const;
  bool PlaceBet(int seat, Door door, int64_t amount);
  void PlaceBotBet();
  void CloseBetting();
  int Banker() const;
  // Closes the match, come what may.
  void Settle();
  ParamArray Pay(int reds);
  int Throw();
  ParamObject Totals() const;
  ParamObject History() const;

  StakeBook m_Book;
  Step m_Step = Step::kBetting;
  TimerId m_StepEnd;
  int m_Volunteer = kNoSeat;  // is the host, or will be from the next match
  std::deque<int> m_History;  // red faces, oldest first
};

}  // namespace zv::server
