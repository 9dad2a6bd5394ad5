// Goes straight to a screen by name. It is how the games that no lobby tile opens are reached.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/sequence.h"

namespace zv {

std::vector<std::string> ScreenNames();

// Signs in with the quick login if need be, and ends when the screen exists. A mini-game opens over the current
// screen; any other screen replaces it.
Sequence OpenScreen(std::string name);

}  // namespace zv
