// One whole client: a stage with every screen wired to a platform. There is one at a time, and each starts afresh.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/config/deployment.h"
#include "engine/scene/stage.h"
#include "platform/platform.h"

namespace zv {

struct ClientOptions {
  Deployment deployment;
  uint64_t seed = 1;
  bool boot = false;  // start from the data pack's scene
  // The local server is the server, so the stand-ins for outside services are allowed.
  bool localPlay = false;
  std::string dataDir;
};

class Client {
 public:
  Client(Platform platform, const ClientOptions& options);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client();

  void Step(double seconds) { m_Stage->Step(seconds); }

 private:
  Platform m_Platform;
  std::optional<Stage> m_Stage;
};

}  // namespace zv
