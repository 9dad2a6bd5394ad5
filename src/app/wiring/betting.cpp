#include "app/wiring/wiring.h"

namespace zv {

void WireBetting() {}

}  // namespace zv
