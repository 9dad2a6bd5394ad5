// In local play the social network, Apple, the ads and the store are stand-ins, which ask the player on a sheet.
#pragma once

#include <filesystem>

#include "platform/platform.h"

namespace zv {

// Only for a client of the local server: a made-up receipt or reward must never leave the machine.
void UseStandIns(Platform& platform, const std::filesystem::path& dataDir);

}  // namespace zv
