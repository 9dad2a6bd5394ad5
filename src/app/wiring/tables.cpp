#include "app/wiring/wiring.h"
#include "core/scene/templates.h"
#include "games/tables/framework/card_controller.h"
#include "games/tables/framework/table_view.h"

namespace zv {

void WireTables() {
  Templates& templates = Templates::Instance();
  templates.Add("GamePlayPanel", BuildGamePlayPanel);
  templates.Add("card", BuildCard);
  templates.Add("card_bacay", BuildBaCayCard);
  templates.Add("CardFake", BuildCardStack);
}

}  // namespace zv
