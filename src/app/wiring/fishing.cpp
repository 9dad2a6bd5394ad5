#include "app/wiring/wiring.h"

namespace zv {

void WireFishing() {}

}  // namespace zv
