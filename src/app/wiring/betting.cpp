/*
 * Binds the three betting controllers to their slots; unlike the other areas, it adds no template
 * of its own.
 */
#include "app/wiring/wiring.h"
#include "core/scene/slots.h"
#include "games/betting/bacay/bacay_controller.h"
#include "games/betting/poker/poker_controller.h"
#include "games/betting/xocdia/xoc_dia_controller.h"

namespace zv {

void WireBetting() {
  Slots::Instance().baCay.Bind<BaCayController>();
  Slots::Instance().poker.Bind<PokerController>();
  Slots::Instance().xocDia.Bind<XocDiaController>();
}

}  // namespace zv
