// The slot machine's symbols and paylines, and the outcome of a spin as the server sends it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "games/minigames/shell/reel_set.h"
#include "wire/param_object.h"

namespace zv {

inline constexpr int kSlotReels = 5;
inline constexpr int kSlotSymbols = 12;
inline constexpr int kWildSymbol = 9;
inline constexpr int kScatterSymbol = 10;
inline constexpr int kBonusSymbol = 11;

inline constexpr Paylines kSlotPaylines{"11111", "00000", "22222", "11011", "11211", "00100", "22122",
                                        "02020", "20202", "10201", "21012", "01210", "12101", "10121",
                                        "21112", "01110", "12221", "10001", "22100", "00122"};

// -1 stands for a random symbol.
std::string_view GetSpriteName(int id);

// What the pay table says of a factor in that symbol's row.
std::string PayText(int symbol, int factor);

// One roll of the reels, paid or free.
struct SlotTurn {
  struct WinningLine {
    int index;
    int symbols;  // how many match, from the left
  };

  static SlotTurn ReadPaid(const ParamObject& reply);
  static std::vector<SlotTurn> ReadFree(const ParamObject& reply);

  SymbolRows rows;
  std::vector<WinningLine> lines;
  int win = 0;
  int bonus = 0;
  int64_t jackpot = 0;  // of a paid turn only
};

}  // namespace zv
