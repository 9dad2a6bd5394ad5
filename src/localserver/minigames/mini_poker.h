// Mini Poker: five cards from a fresh deck, paid by the hand that they make.
#pragma once

#include <vector>

#include "localserver/minigames/jackpot_room.h"

namespace zv::server {

struct MiniPokerHand {
  // The values of "card_type".
  enum Type {
    kNothing,
    kHighPair,
    kTwoPair,
    kThree,
    kStraight,
    kFlush,
    kFullHouse,
    kFour,
    kStraightFlush,
    kRoyalFlush
  };

  Type type = kNothing;
  std::vector<int> positions;  // of the cards that make it
};

// Of five different card ids.
MiniPokerHand JudgeMiniPoker(const std::vector<int>& cards);

class MiniPokerRoom : public JackpotRoom {
 public:
  explicit MiniPokerRoom(Server& server);

 private:
  void PutPayTable(ParamObject& tableInfo) const override;
  int CountBets(const ParamObject& /*request*/) const override { return 1; }
  Outcome Deal(int bet, int count) override;
  void PutWins(ParamObject& reply, int win, int jackpot) const override;
};

}  // namespace zv::server
