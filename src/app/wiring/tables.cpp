#include "app/wiring/wiring.h"

namespace zv {

void WireTables() {}

}  // namespace zv
