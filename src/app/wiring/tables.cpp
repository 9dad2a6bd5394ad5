/*
 * Registers the card table's panel and card templates, and binds the three card game controllers
 * to their slots.
 */
#include "app/wiring/wiring.h"
#include "core/scene/slots.h"
#include "core/scene/templates.h"
#include "games/tables/framework/card_controller.h"
#include "games/tables/framework/table_view.h"
#include "games/tables/sam/sam_controller.h"
#include "games/tables/tienlen/tldl_controller.h"
#include "games/tables/tienlen/tlmn_controller.h"

namespace zv {

void WireTables() {
  Templates& templates = Templates::Instance();
  templates.Add("GamePlayPanel", BuildGamePlayPanel);
  templates.Add("card", BuildCard);
  // Added here with the other cards, although BaCayController itself is bound in WireBetting,
  // which adds no templates.
  templates.Add("card_bacay", BuildBaCayCard);
  templates.Add("CardFake", BuildCardStack);

  Slots& slots = Slots::Instance();
  slots.tlmn.Bind<TLMNController>();
  slots.tldl.Bind<TLDLController>();
  slots.sam.Bind<SamController>();
}

}  // namespace zv
