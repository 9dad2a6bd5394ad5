// The Poker table: buy-ins, and one hand of hold'em after another on the server's clock.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "localserver/betting/poker/holdem_hand.h"
#include "localserver/tables/table_room.h"

namespace zv::server {

// A buy-in stays in the account and only limits what can be staked. Chips leave the account as they are bet, so a
// stack is never lost with a connection or the server.
class PokerRoom : public TableRoom {
 public:
  explicit PokerRoom(Server& server);

 private:
  // Seats (poker_room.cpp).
  ParamObject MatchInfo() const override;
  int64_t TableMoney(int seat) const override;
  void DescribeChoice(const Session& player, ParamObject& reply) const override;
  void OnSitting(int seat, const ParamObject& request, ParamObject& reply) override;
  bool IsBoundToMatch(int seat) const override;
  void OnAway(int seat) override;
  void OnDeserted() override;
  // Null unless the seat's present occupant was dealt into the running hand.
  const holdem::Player* InHand(int seat) const;
  // A hand has one step to come at a time; a later one replaces it.
  void Then(double seconds, void (PokerRoom::*step)());
  void RunNextStep();

  // The hand (poker_flow.cpp).
  void StartMatch() override;
  void AnnounceDeal();
  void SendStacks();
  void SendHints();
  void Proceed();
  void OfferTurn(const holdem::Turn& turn);
  void OnBet(Session& player, const ParamObject& params);
  void ActForSeat();
  bool Act(int seat, holdem::Action action);
  void CloseRound();
  bool GiveBack(const holdem::Hand::Refund& refund);
  void FinishByFold();
  void Showdown();
  std::optional<std::vector<int64_t>> PayWinners();
  void CallOffHand();
  void EndHand(double pauseSeconds);

  std::vector<int64_t> m_Stacks;  // by seat, as the last hand left them
  std::optional<holdem::Hand> m_Hand;
  int m_Dealer = 0;
  bool m_TurnOffered = false;
  bool m_HasLatecomers = false;
  void (PokerRoom::*m_NextStep)() = nullptr;
};

}  // namespace zv::server
