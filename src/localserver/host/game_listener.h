// Accepts game connections over TLS on the loopback address, and drives a Server by them and by the real clock.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "localserver/files.h"
#include "localserver/host/identity.h"

namespace zv::server {

class Server;

class GameListener {
 public:
  // Takes the port, or any free one for 0. Throws if it cannot.
  GameListener(const Identity& identity, int port);
  ~GameListener();

  int Port() const;
  // From now on the server belongs to the listener's thread.
  void Start(std::unique_ptr<Server> server);
  // For other threads: waits while the listener's thread asks the server.
  std::optional<File> Fetch(std::string_view path);

 private:
  class Loop;
  std::unique_ptr<Loop> m_Loop;
};

}  // namespace zv::server
