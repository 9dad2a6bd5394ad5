/*
 * Reads bet levels and jackpots from the first record of a table reply, and steps through the
 * levels by position. Jackpots are keyed by the bet itself, so sorting the levels does not part
 * them from their amounts.
 */
#include "games/minigames/shell/bet_table.h"

#include <algorithm>

namespace zv {

const ParamObject* BetTable::RecordIn(const ParamObject& tableInfo) {
  const ParamArray& records = tableInfo.GetArray("bets_arr");
  return records.empty() ? nullptr : &records.front();
}

BetTable BetTable::Read(const ParamObject& tableInfo) {
  const ParamObject* record = RecordIn(tableInfo);
  if (!record) return {};
  return {record->GetIntArray("bets"), ReadJackpots(*record)};
}

BetTable BetTable::ReadSorted(const ParamObject& tableInfo) {
  BetTable table = Read(tableInfo);
  std::ranges::sort(table.bets);
  return table;
}

std::map<int, int64_t> BetTable::ReadJackpots(const ParamObject& record) {
  std::map<int, int64_t> jackpots;
  for (const ParamObject& entry : record.GetArray("arr_jackpot")) {
    jackpots[entry.GetInt("bet")] = entry.GetLong("jackpot");
  }
  return jackpots;
}

std::optional<int64_t> BetTable::JackpotOf(int bet) const {
  const auto found = jackpots.find(bet);
  return found == jackpots.end() ? std::nullopt : std::optional(found->second);
}

int BetTable::LevelFrom(int bet, int places) const {
  const auto count = std::ssize(bets);
  const auto index = std::ranges::find(bets, bet) - bets.begin();
  // An empty table also ends in the first branch, before the division by `count`. With 3 levels,
  // one place down from index 0 gives (0 - 1 + 3) % 3 = 2. `count` is added once, so `places`
  // should not be below -count.
  return index == count ? bet : bets[(index + places + count) % count];
}

ParamObject LineStake::Request() const {
  return ParamObject().PutInt("bet_money", bet).PutInt("bet_number_lines", lines);
}

}  // namespace zv
