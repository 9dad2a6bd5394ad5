#include "app/client.h"

#include "app/wiring/wiring.h"
#include "core/config/config.h"
#include "core/scene/scene_main.h"

namespace zv {
namespace {

// Local play has no store page and no support desk; names under .example lead nowhere.
void UseLocalAddresses(Deployment& deployment) {
  if (deployment.storeUrl.empty()) deployment.storeUrl = "https://store.zevaro.example";
  if (deployment.supportMail.empty()) deployment.supportMail = "support@zevaro.example";
}

}  // namespace

Client::Client(Platform platform, const ClientOptions& options) : m_Platform(std::move(platform)) {
  m_Stage.emplace(options.seed);
  Platform::s_Current = &m_Platform;
  Config = ConfigRecord(options.deployment);
  if (options.localPlay) UseLocalAddresses(Config.deployment);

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
