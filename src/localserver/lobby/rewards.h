// What a player earns by watching an ad or by sharing the game.
#pragma once

#include "localserver/server.h"

namespace zv::server {

void InstallRewards(Server& server);

}  // namespace zv::server
