/*
 * Registers the puzzle's panel template and binds its controller to the slot that Enter
 * initialises.
 */
#include "app/wiring/wiring.h"
#include "core/scene/slots.h"
#include "core/scene/templates.h"
#include "games/puzzle/bat_chu_game_controller.h"

namespace zv {

void WirePuzzle() {
  Templates::Instance().Add("BatChuGamePanel", BuildBatChuGamePanel);
  Slots::Instance().puzzle.Bind<BatChuGameController>();
}

}  // namespace zv
