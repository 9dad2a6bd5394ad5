// Money from and to the outside: store receipts, recharges and gift cards. None of it is real.
#pragma once

#include "localserver/server.h"

namespace zv::server {

void InstallShop(Server& server);

// What the packs of gold and the gift cards cost.
void SendPriceLists(Session& player);

}  // namespace zv::server
