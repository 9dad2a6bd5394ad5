// Keeping one balance right while several games, each told of it at its own moment, show it late.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "games/minigames/shell/mini_games.h"

namespace zv {

// The server pays a spin at once, but its win stays out of the shown balance until the player has seen it.
// A balance that the server sends meanwhile has the win in it already, and so ends the hold.
class HeldWin {
 public:
  // Shows `finalBalance` less `win`.
  void Hold(int64_t finalBalance, int64_t win);
  bool IsHeld() const;
  // Adds the win if it is still held, and has the balance redrawn either way.
  void Release();

 private:
  int64_t m_Shown = 0;
  int64_t m_Final = 0;
  uint64_t m_Serial = 0;
};

// Shows a balance that the server has just sent.
void ShowServerBalance(int64_t money);

// Whether that reply brings a balance to an open game other than `game`.
bool BringsBalanceToAnother(std::string_view reply, MiniGame game);

// For a game that closes with a bet unanswered: takes the answer when it comes, for the sake of its balance.
void SettleUnansweredBet(MiniGame game, std::string reply);

}  // namespace zv
