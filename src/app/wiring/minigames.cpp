#include "app/wiring/wiring.h"

namespace zv {

void WireMiniGames() {}

}  // namespace zv
