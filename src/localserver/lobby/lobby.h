// The lobby's commands: the player's profile, the lists, and the mail.
#pragma once

namespace zv::server {

class Server;

void InstallLobby(Server& server);

}  // namespace zv::server
