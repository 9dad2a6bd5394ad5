// A game's bet levels with their jackpots, and the stake that a slot's player has chosen from them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "wire/param_object.h"

namespace zv {

inline constexpr int kPaylineCount = 20;

struct BetTable {
  // The first element of "bets_arr", which is the only one that counts; null if there is none.
  static const ParamObject* RecordIn(const ParamObject& tableInfo);
  // The levels stay in the server's order. There may be none.
  static BetTable Read(const ParamObject& tableInfo);
  // The levels ascend.
  static BetTable ReadSorted(const ParamObject& tableInfo);
  // From "arr_jackpot".
  static std::map<int, int64_t> ReadJackpots(const ParamObject& record);

  int FirstLevel() const { return bets.empty() ? 0 : bets.front(); }
  std::optional<int64_t> JackpotOf(int bet) const;
  // The level that many places from `bet`, going round at the ends; `bet` itself if it is no level.
  int LevelFrom(int bet, int places) const;

  std::vector<int> bets;
  std::map<int, int64_t> jackpots;
};

struct LineStake {
  int64_t Total() const { return int64_t{bet} * lines; }
  // Goes round from 20 to 1 and back.
  void StepLines(int step) { lines = (lines - 1 + step + kPaylineCount) % kPaylineCount + 1; }
  ParamObject Request() const;

  int bet = 0;  // on each line
  int lines = kPaylineCount;
};

}  // namespace zv
