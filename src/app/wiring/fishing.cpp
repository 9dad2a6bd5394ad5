/*
 * Registers the fishing panel and the sea templates, then binds the fishing controller.
 */
#include "app/wiring/wiring.h"
#include "core/scene/slots.h"
#include "core/scene/templates.h"
#include "games/fishing/fishing_controller.h"
#include "games/fishing/fishing_templates.h"

namespace zv {

void WireFishing() {
  Templates::Instance().Add("FishingGamePanel", BuildFishingTable);
  RegisterSeaTemplates();
  Slots& slots = Slots::Instance();
  slots.fishing.Bind<FishingGameController>();
  // Lets code that knows only Slots set a seat's money.
  slots.SetFishingMoney = [](int seat, int64_t money) { FishingGameController::Instance().SetMoneyUser(seat, money); };
}

}  // namespace zv
