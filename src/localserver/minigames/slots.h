// The two slots. Every cell is drawn by itself, and the wins follow from the window and the pay table alone.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "localserver/minigames/jackpot_room.h"

namespace zv::server {

// The rows "line_1" to "line_3", each with a symbol for every reel.
using Window = std::array<std::vector<int>, 3>;

struct WindowWins {
  std::vector<int> lines;  // as "arr_line_win"
  int lineWin = 0;
  int bonus = 0;
  int freeSpins = 0;
  bool jackpot = false;
};

WindowWins JudgeSlotMachine(const Window& window, int bet, int lines);
WindowWins JudgeEasterEgg(const Window& window, int bet, int lines);

class SlotRoom : public JackpotRoom {
 protected:
  using JackpotRoom::JackpotRoom;

 private:
  int CountBets(const ParamObject& request) const override;
};

class SlotMachineRoom : public SlotRoom {
 public:
  explicit SlotMachineRoom(Server& server);

 private:
  void PutPayTable(ParamObject& tableInfo) const override;
  Outcome Deal(int bet, int lines) override;
  void PutWins(ParamObject& reply, int win, int jackpot) const override;
  // Rolls once, and writes the turn under keys with that ending.
  WindowWins Roll(int bet, int lines, ParamObject& turn, const std::string& keyEnding);
};

class EasterEggRoom : public SlotRoom {
 public:
  explicit EasterEggRoom(Server& server);

 private:
  void PutPayTable(ParamObject& tableInfo) const override;
  Outcome Deal(int bet, int lines) override;
  void PutWins(ParamObject& reply, int win, int jackpot) const override;
};

}  // namespace zv::server
