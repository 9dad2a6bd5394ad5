#include "localserver/host.h"

#include <fmt/core.h>

#include <chrono>
#include <random>

#include "localserver/host/game_listener.h"
#include "localserver/host/https_listener.h"
#include "localserver/server.h"

namespace zv::server {
namespace {

int64_t UnixMillisNow() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

}  // namespace

Host::Host(const HostOptions& options) {
  const Identity identity = LoadOrCreateIdentity(options.dataDir);
  m_CertificateFile = identity.certificateFile;
  m_Game = std::make_unique<GameListener>(identity, options.port);
  m_Https = std::make_unique<HttpsListener>(identity, options.httpsPort);

  auto server = std::make_unique<Server>(ServerOptions{
      .dataDir = options.dataDir,
      .assetsDir = options.assetsDir,
      .baseUrl = BaseUrl(),
      .host = kAddress,
      .port = Port(),
      .httpsPort = HttpsPort(),
      .seed = std::random_device()(),
      .startUnixMillis = UnixMillisNow(),
  });
  // Before the first client: a server that cannot share its data safely, or finds a database that is not its own and
  // whole, does not start, and one that finds a dead server's stakes gives them back first.
  server->Db().Open();
  m_Game->Start(std::move(server));
  m_Https->Start([game = m_Game.get()](std::string_view path) { return game->Fetch(path); });
}

Host::~Host() = default;

int Host::Port() const { return m_Game->Port(); }
int Host::HttpsPort() const { return m_Https->Port(); }
std::string Host::BaseUrl() const { return fmt::format("https://{}:{}", kAddress, HttpsPort()); }

}  // namespace zv::server
