// A slot's row of reels, with its twenty paylines over them.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "games/minigames/shell/bet_table.h"
#include "games/minigames/shell/payline_overlay.h"
#include "games/minigames/shell/reel.h"
#include "wire/param_object.h"

namespace zv {

// A digit for each reel: the row that the line crosses there, 0 being the top.
using Paylines = std::array<std::string_view, kPaylineCount>;

// The symbols in the window: the rows from the top, each with one for every reel.
using SymbolRows = std::array<std::vector<int>, kReelRows>;

// "line_1", "line_2" and "line_3", in that order. A short row is filled up with the first symbol, since the spin has
// been paid for and its balance must not be lost.
SymbolRows ReadSymbolRows(const ParamObject& spin, int reels);

// The server counts its lines from 1. A number that is no line's gives an index that the reel set ignores.
constexpr int PaylineIndex(int lineNumber) { return lineNumber > 0 ? lineNumber - 1 : -1; }

class ReelSet : public Component {
 public:
  // It builds its reels and lines under `window`, on which they are centred. `cell` is the room of one symbol.
  ReelSet(Node window, Vec2 cell, SymbolSet symbols, const Paylines& paylines);

  // Starts the reels one after another. `spinDoneCallback` runs once, when all are at rest, unless another spin
  // has begun by then.
  void Spin(const SymbolRows& result, std::function<void()> spinDoneCallback);
  void ShowLines(int idLine, bool enable) const;
  // Also shakes the line's first symbols.
  void ShowLineAndItem(int idLine, bool enable, int numberItem) const;
  // Shows the first lines whole and hides the others.
  void EnableLines(int numberLine) const;
  void HideLines() const;

 private:
  void OnCreate() override;
  void AddPayline(const Node& parent, int line);
  Sequence RollColum(std::function<void()> spinDoneCallback) const;
  int ReelCount() const { return static_cast<int>(m_LineWin.front().size()); }
  int RowOf(int line, int reel) const { return m_LineWin[line][reel] - '0'; }
  Vec2 CellCentre(int reel, int row) const;

  Node m_Window;
  Vec2 m_Cell;
  SymbolSet m_Symbols;
  Paylines m_LineWin;
  std::vector<Handle<Reel>> m_Reels;
  std::vector<Handle<PaylineOverlay>> m_Overlays;
  RunningSequence m_Roll;
};

}  // namespace zv
