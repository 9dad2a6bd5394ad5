// The three shedding games, each of which says how its match opens, ends and is paid.
#pragma once

namespace zv::server {

class Server;

// Opens "tlmn_0", "tldl_0" and "sam_0".
void InstallSheddingTables(Server& server);

}  // namespace zv::server
