#include "app/wiring/wiring.h"

namespace zv {

void WireQuiz() {}

}  // namespace zv
