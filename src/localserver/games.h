// The list of games that the local server runs.
#pragma once

namespace zv::server {

class Server;

void InstallGames(Server& server);

}  // namespace zv::server
