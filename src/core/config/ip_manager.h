// Finds out, once for each device, which country the player is in.
#pragma once

#include "engine/motion/sequence.h"

namespace zv {

struct IpManager {
  static Sequence GetCountryCode();
  static bool IsNetworkAvailable();
};

}  // namespace zv
