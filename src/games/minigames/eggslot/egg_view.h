// The Easter-egg slot's symbols and paylines, and the parts of its panel.
#pragma once

#include <vector>

#include "engine/widgets/label.h"
#include "games/minigames/shell/cabinet.h"
#include "games/minigames/shell/reel_set.h"

namespace zv {

inline constexpr int kEggReels = 3;
// From the one that pays most.
inline constexpr int kEggSymbols = 10;

// Its line 1 is the bottom row.
inline constexpr Paylines kEggPaylines{"222", "111", "000", "202", "020", "212", "210", "012", "101", "121",
                                       "010", "221", "110", "112", "001", "122", "011", "211", "100", "201"};

struct EggView {
  Handle<ReelSet> reels;
  std::vector<Handle<Label>> listTablePay;
  std::vector<Node> listBtBet;  // child 0 is the mark of the chosen bet and child 1 the amount
  Handle<Label> jackpotLabel;
  Handle<Label> numberLineLabel;
  Handle<Label> totalBet;
  Node banners;
  Node log;

  Node spin;
  Node autoSpin;
  Node moreLines;
  Node fewerLines;
  Node openLog;
  Node close;
};

void BuildEasterEgg(const Node& root);

}  // namespace zv
