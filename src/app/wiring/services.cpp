#include "app/wiring/wiring.h"

namespace zv {

void WireServices() {}

}  // namespace zv
