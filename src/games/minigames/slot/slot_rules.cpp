/*
 * Turns the server's reply to a bet into SlotTurn values and supplies the symbol names and pay
 * table texts. ReadPaid and ReadFree share ReadTurn, which tells the two kinds apart by the ending
 * of their keys; the jackpot is read for the paid turn alone.
 */
#include "games/minigames/slot/slot_rules.h"

#include <fmt/core.h>

#include "engine/scene/stage.h"

namespace zv {
namespace {

// A free turn has the keys of a paid one with an ending.
SlotTurn ReadTurn(const ParamObject& record, const std::string& keyEnding) {
  SlotTurn turn{.rows = ReadSymbolRows(record, kSlotReels),
                .win = record.GetInt("money_win" + keyEnding),
                .bonus = record.GetInt("money_bonus" + keyEnding)};
  const std::vector<int> pairs = record.GetIntArray("arr_line_win" + keyEnding);
  // The array is flat, a payline and its match count by turns: {3, 4, 7, 3} makes two winning
  // lines, of 4 and 3 symbols. A last number without a partner is dropped.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) turn.lines.push_back({PaylineIndex(pairs[i]), pairs[i + 1]});
  return turn;
}

}  // namespace

std::string_view GetSpriteName(int id) {
  constexpr std::string_view kNames[kSlotSymbols] = {"icon_bar",        "icon_seven", "icon_bell",    "icon_cherry",
                                                     "icon_waterlemon", "icon_grape", "icon_orange",  "icon_lemon",
                                                     "icon_apple",      "icon_wild",  "icon_scatter", "icon_bonus"};
  if (id == -1) id = RandomInt(0, kSlotSymbols);
  // An id outside the table, such as 12, falls back to the first name instead of reading past the
  // array.
  return kNames[id >= 0 && id < kSlotSymbols ? id : 0];
}

std::string PayText(int symbol, int factor) {
  if (symbol == kScatterSymbol) return fmt::format("{} spin", factor);
  if (symbol == kBonusSymbol) return fmt::format("{} bonus", factor);
  return fmt::format("x{}", factor);
}

SlotTurn SlotTurn::ReadPaid(const ParamObject& reply) {
  SlotTurn turn = ReadTurn(reply, "");
  turn.jackpot = reply.GetLongOr("money_win_jackpot", 0);
  return turn;
}

std::vector<SlotTurn> SlotTurn::ReadFree(const ParamObject& reply) {
  std::vector<SlotTurn> turns;
  // The count only says whether there are free turns; how many are played comes from the array.
  if (reply.GetInt("number_free_spin") <= 0) return turns;
  for (const ParamObject& entry : reply.GetArray("free_spin_result"))
    turns.push_back(ReadTurn(entry, "_when_free_spin"));
  return turns;
}

}  // namespace zv
