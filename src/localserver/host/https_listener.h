// Serves files over HTTPS on the loopback address, from threads of its own.
#pragma once

#include <memory>
#include <thread>

#include "localserver/files.h"
#include "localserver/host/identity.h"

namespace httplib {
class SSLServer;
}

namespace zv::server {

class HttpsListener {
 public:
  // Takes the port, or any free one for 0. Throws if it cannot.
  HttpsListener(const Identity& identity, int port);
  ~HttpsListener();

  int Port() const { return m_Port; }
  // `fetch` is given the whole path, on any of the listener's threads.
  void Start(Route fetch);

 private:
  std::unique_ptr<httplib::SSLServer> m_Http;
  int m_Port;
  std::thread m_Thread;
};

}  // namespace zv::server
