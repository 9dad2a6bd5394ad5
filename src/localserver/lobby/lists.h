// The lists that the lobby asks for: the quiz's best, the richest, and a game's tables.
#pragma once

namespace zv::server {

class Server;

void InstallLists(Server& server);

}  // namespace zv::server
