// A player with no plan: it taps, drags and types wherever a finger could.
#pragma once

#include <string>

#include "engine/random.h"
#include "tools/drive/driver.h"

namespace zv {

// One action, on a control chosen at random among those that are not covered. Returns the control's name.
std::string ActAtRandom(Driver& game, Random& random);

}  // namespace zv
