#include "app/client.h"

#include "app/wiring/wiring.h"
#include "core/config/config.h"
#include "core/scene/scene_main.h"

namespace zv {

Client::Client(Platform platform, const ClientOptions& options) : m_Platform(std::move(platform)) {
  m_Stage.emplace(options.seed);
  Platform::s_Current = &m_Platform;
  Config = ConfigRecord(options.deployment);

  RegisterCoreTemplates();
  WireAccount();
  WireServices();
  WireQuiz();
  WirePuzzle();
  WireTables();
  WireBetting();
  WireMiniGames();
  WireFishing();

  Instantiate(options.boot ? "BootScene" : "SceneMain", m_Stage->Root());
}

// Components may use singletons as they go, and singletons the platform.
Client::~Client() {
  m_Stage.reset();
  ResetInstances();
  Config = {};
  Platform::s_Current = nullptr;
}

}  // namespace zv
