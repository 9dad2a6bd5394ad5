// Who swims together, and along which way. Every path begins and ends beyond the edge of any screen.
#pragma once

#include <vector>

#include "localserver/fishing/sea.h"
#include "localserver/random.h"

namespace zv::server {

// A school of small fish, a few middling ones in file, or a large one alone.
std::vector<Swimmer> RandomShoal(Random& random);
Swimmer RandomBoss(Random& random);
// The procession that follows a water wave: 1 is two banks around a file of giants, 2 is rings around them.
std::vector<Swimmer> Parade(int kind, Random& random);

}  // namespace zv::server
