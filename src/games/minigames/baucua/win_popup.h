// The popup that shows a Bầu Cua win: the three symbols, and the amount counting up.
#pragma once

#include <array>
#include <cstdint>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/minigames/baucua/symbols.h"

namespace zv {

class MoneyWinMiniGameController : public Component {
 public:
  static constexpr const char* kTemplate = "BauCuaPanelWinMoney";

  // The popup removes itself afterwards.
  void ShowResult(int dice1, int dice2, int dice3, int64_t moneyWin) const;

  std::array<Handle<Sprite>, kBauCuaDiceCount> textureDice;
  Handle<Label> labelMoney;
};

void BuildBauCuaWinPopup(const Node& root);
void ShowBauCuaWin(int dice1, int dice2, int dice3, int64_t moneyWin);

}  // namespace zv
