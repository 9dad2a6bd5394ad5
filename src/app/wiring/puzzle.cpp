#include "app/wiring/wiring.h"

namespace zv {

void WirePuzzle() {}

}  // namespace zv
