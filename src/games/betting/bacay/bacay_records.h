// The records of Ba Cây's replies, as plain values. Each reader throws ParamError on a bad one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "games/tables/framework/table_records.h"
#include "wire/param_object.h"

namespace zv::bacay {

inline constexpr int MAX_PLAYER = 6;
inline constexpr int kHandSize = 3;

struct ShownHand {
  int seat = 0;
  int points = 0;
  Cards cards;  // at most three
};

struct SeatResult {
  ShownHand hand;
  bool isThreeOfKind = false;
  int64_t money = 0;
  int64_t change = 0;
};

struct RunningMatch {
  struct Bet {
    int seat = 0;
    int64_t amount = 0;
    int64_t money = 0;
  };

  bool dealt = false;
  std::vector<Bet> bets;
};

// Three cards, or none for a player who sits this match out.
Cards ReadOwnHand(const ParamObject& params);
ShownHand ReadShownHand(const ParamObject& params, std::string_view pointsKey);
std::vector<SeatResult> ReadResults(const ParamObject& params);
RunningMatch ReadRunningMatch(const ParamObject& matchInfo);

// "Sáp" for three of a kind, or else the points.
std::string HandLabel(const Cards& cards, int points);

}  // namespace zv::bacay
