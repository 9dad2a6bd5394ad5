// The slot machine's panel, with a name for each of its positions.
#pragma once

#include "engine/motion/animator.h"
#include "engine/widgets/label.h"
#include "games/minigames/shell/cabinet.h"
#include "games/minigames/slot/bonus_board.h"
#include "games/minigames/slot/slot_rules.h"

namespace zv {

struct SlotView {
  Node root;

  Node machine = root.Child(0);
  Handle<ReelSet> reels = machine.Get<ReelSet>();
  Node window = machine.Child(0);
  Node spin = machine.At("1/0");
  Node autoSpin = machine.At("1/1");
  Node openLog = machine.At("1/2");
  Node openGuide = machine.At("1/3");
  Node close = machine.At("1/4");
  cabinet::Stepper lines{machine.Child(3)};
  cabinet::Stepper bet{machine.Child(4)};
  Handle<Label> totalBet = machine.At("5/0").Get<Label>();
  Handle<Label> lastWin = machine.At("5/1").Get<Label>();
  Handle<Label> jackpot = machine.At("6/0").Get<Label>();

  Node overlay = machine.Child(7);  // its first children are the win banners
  Node freeSpinsLeft = overlay.Child(3);
  Handle<BonusBoard> bonus = overlay.Child(4).Get<BonusBoard>();
  Node guide = overlay.Child(5);
  Node payTable = guide.At("0/1");  // a row for each symbol, and in it a cell for each count
  Node log = overlay.Child(6);

  Node freeSpinEffect = machine.Child(8);
};

inline constexpr float kFreeSpinEntrySeconds = 1;
inline constexpr float kFreeSpinExitSeconds = 0.667F;

void BuildSlotMachine(const Node& root);

}  // namespace zv
