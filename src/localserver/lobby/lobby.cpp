/*
 * Installs the lobby's parts; Profiles is created before the services, which hook the prize wheel
 * onto its nick event.
 */
#include "localserver/lobby/lobby.h"

#include "localserver/lobby/lists.h"
#include "localserver/lobby/mailbox.h"
#include "localserver/lobby/profiles.h"
#include "localserver/lobby/services.h"
#include "localserver/server.h"

namespace zv::server {

void InstallLobby(Server& server) {
  InstallMail(server);
  InstallLists(server);
  InstallServices(server, server.Add<Profiles>());
}

}  // namespace zv::server
