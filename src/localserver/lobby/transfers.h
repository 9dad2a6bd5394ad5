// Gold and diamonds from one account to another.
#pragma once

#include "localserver/server.h"

namespace zv::server {

void InstallTransfers(Server& server);

}  // namespace zv::server
