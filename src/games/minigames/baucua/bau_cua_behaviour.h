// The parts of the Bầu Cua panel by name, and the template that makes them.
#pragma once

#include <array>

#include "core/ui/chip_button.h"
#include "engine/motion/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/minigames/baucua/symbols.h"

namespace zv {

inline constexpr const char* kBauCuaShakeClip = "BauCuaAnim";
inline constexpr const char* kBauCuaOpenClip = "BauCuaMoBat";
inline constexpr int kBauCuaHistoryCells = 20;
// Until the server names its own.
inline constexpr std::array kDefaultUnitBets{10, 1000, 5000, 10000, 50000};

struct BauCuaBehaviour : Component {
  using DiceImages = std::array<Handle<Sprite>, kBauCuaDiceCount>;

  struct Door {
    Node button;  // named by its symbol's id
    Node doubleBadge;
    Node tripleBadge;
    Handle<Label> ownBet;
    Handle<Label> totalBet;
  };

  std::array<Door, MAX_ITEM> doors;
  std::array<DiceImages, kBauCuaHistoryCells> historyMatch;
  Handle<Label> historyEmpty;                                     // until the first match shows
  std::array<ui::ChipButton, kDefaultUnitBets.size()> listBtBet;  // each named by its amount
  Handle<Label> lbIdMatch;
  Handle<Label> lbTimeRemain;
  Handle<Sprite> clock;  // beside lbTimeRemain, and shown with it
  Handle<Label> lbNoti;
  Node btClose;
  Node btRule;
  Node btCloseRule;
  Node boardRule;
  Node parentTextureDice;
  DiceImages textureDice;
  Handle<Animator> animXocDia;
};

void BuildBauCuaPanel(const Node& root);

}  // namespace zv
