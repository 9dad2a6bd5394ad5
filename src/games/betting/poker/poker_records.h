// The records of Poker's replies, as plain values. Each reader throws ParamError on a bad one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "games/betting/poker/poker_rules.h"
#include "games/tables/framework/table_records.h"
#include "wire/param_object.h"

namespace zv::poker {

struct RunningHand {
  struct Seat {
    int seat = 0;
    PlayState state = PlayState::kInHand;
    int64_t bet = 0;
  };

  Cards community;
  int64_t pot = 0;
  int seatToAct = -1;
  std::vector<Seat> seats;
};

// A blind's "total money" is what its seat has left after posting.
struct Roles {
  int dealerID = 0;  // any number
  int smallBlindID = 0;
  int bigBlindID = 0;
  int64_t smallBlindBetMoney = 0;
  int64_t smallBlindTotalMoney = 0;
  int64_t bigBlindBetMoney = 0;
  int64_t bigBlindTotalMoney = 0;
  float turnSeconds = 0;
};

struct SeatAction {
  struct Chips {
    int64_t inRound = 0;
    int64_t moneyLeft = 0;
  };

  int seat = 0;
  std::optional<Chips> chips;  // if any were put in
  bool isAnte = false;
  std::string_view word;  // see ActionWord
};

// Community cards to turn up, from position `first` on.
struct Reveal {
  int first = 0;
  Cards cards;
};

struct MadeHand {
  int type = 0;
  Cards significant;
};

struct Payout {
  int seat = 0;
  int64_t totalMoneyWin = 0;
  int64_t update_money = 0;        // what the seat then has
  int64_t update_total_money = 0;  // and the whole account
};

struct Showdown {
  struct ShownHand {
    int seat = 0;
    Cards cards;
  };
  struct Winner {
    Payout payout;
    MadeHand hand;
  };

  std::vector<ShownHand> shown;  // but for the player's own
  std::vector<Winner> winners;
};

RunningHand ReadRunningHand(const ParamObject& matchInfo);
// Two cards, or none for a player who sits this hand out.
Cards ReadHoleCards(const ParamObject& params);
Roles ReadRoles(const ParamObject& params);
SeatAction ReadSeatAction(const ParamObject& params);
// The cards of round 1 (the flop), 2 or 3; none for any other.
Reveal ReadReveal(const ParamObject& params, int betRound);
MadeHand ReadHint(const ParamObject& params);
Payout ReadPayout(const ParamObject& params, std::string_view amountKey);
Showdown ReadShowdown(const ParamObject& params, int ownSeat);

}  // namespace zv::poker
