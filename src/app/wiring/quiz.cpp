/*
 * Registers the solo and arena quiz panels and binds each controller to the slot through which its
 * room is opened.
 */
#include "app/wiring/wiring.h"
#include "core/scene/slots.h"
#include "core/scene/templates.h"
#include "games/quiz/arena/arena_controller.h"
#include "games/quiz/solo/solo_controller.h"

namespace zv {

void WireQuiz() {
  Templates::Instance().Add("MIVOSoloGamePanel", BuildSoloQuiz);
  Templates::Instance().Add("MIVOArenaGamePanel", BuildArenaQuiz);
  Slots::Instance().solo.Bind<MIVOSoloGameController>();
  Slots::Instance().arena.Bind<MIVOArenaGameController>();
}

}  // namespace zv
