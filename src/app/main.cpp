// zevaro: the client in a window, with the local server beside it unless another is named.

#include <fmt/core.h>
#include <malloc.h>

#include <csignal>
#include <filesystem>
#include <future>
#include <random>

#include "app/opener.h"
#include "app/options.h"
#include "app/trial/stand_ins.h"
#include "core/scene/slots.h"
#include "engine/assets.h"
#include "engine/draw/preload.h"
#include "engine/window/window.h"
#include "localserver/host.h"
#include "localserver/lobby/services.h"
#include "platform/crash/local_crash_reporter.h"
#include "platform/credentials/keyring_store.h"
#include "platform/device/desktop_device.h"
#include "platform/http/curl_client.h"
#include "platform/net/tls_client.h"
#include "platform/notifications/desktop_bubble.h"
#include "platform/notifications/file_schedule.h"
#include "platform/pack/zip_pack_cache.h"
#include "platform/prefs/file_preferences.h"

namespace zv {
namespace {

Platform DesktopPlatform(const ClientOptions& options) {
  const std::filesystem::path dataDir = options.dataDir;
  const std::string& caFile = options.deployment.caFile;
  Platform platform;
  platform.makeGameClient = [caFile] { return MakeTlsClient(caFile); };
  platform.http = MakeCurlClient(caFile);
  platform.preferences = OpenPreferences(dataDir / "preferences.json");
  platform.device = MakeDesktopDevice({dataDir, options.deployment.packageId, options.localPlay});
  platform.credentials = MakeKeyringStore(std::filesystem::absolute(dataDir).string());
  platform.crashes = MakeLocalCrashReporter(dataDir);
  platform.packs = MakeZipPackCache(*platform.http, dataDir / "packs");
  platform.audio = OpenSpeakers();
  platform.notifications = OpenNotificationSchedule(dataDir / "notifications.json", ShowDesktopBubble);
  if (options.localPlay) UseStandIns(platform, dataDir);
  return platform;
}

std::unique_ptr<server::Host> StartLocalServer(const ClientOptions& options) {
  if (!options.localPlay) return nullptr;
  return std::make_unique<server::Host>(
      server::HostOptions{.dataDir = options.dataDir + "/server", .assetsDir = AssetsDir()});
}

// Local play trusts the local server's certificate and no other.
void PointAt(const server::Host& host, Deployment& deployment) {
  deployment.host = server::Host::kAddress;
  deployment.port = host.Port();
  deployment.downloadHost = host.BaseUrl();
  deployment.socialGraphUrl = host.BaseUrl() + server::kSocialPictures;
  deployment.caFile = host.CertificateFile();
}

// A zevaro-server on this machine keeps its certificate in the default data folder.
void TrustOwnServer(Deployment& deployment) {
  const std::filesystem::path certificate = DefaultDataDir() / "server" / "certificate.pem";
  const bool isHere = deployment.host == server::Host::kAddress || deployment.host == "localhost";
  if (isHere && deployment.caFile.empty() && std::filesystem::exists(certificate)) deployment.caFile = certificate;
}

void Play(Options options) {
  // Opening the window takes the longest, so the rest is done beside it.
  for (const char* picture : {"ui/backdrop", "ui/logo"}) PreloadPicture(picture, PixelsPerUnitIn(options.size));
  auto starting = std::async(std::launch::async, StartLocalServer, options.client);
  Window window("Zevaro", options.size);
  const std::unique_ptr<server::Host> localServer = starting.get();
  if (localServer) {
    PointAt(*localServer, options.client.deployment);
  } else {
    TrustOwnServer(options.client.deployment);
  }
  options.client.seed = std::random_device()();

  Client client(DesktopPlatform(options.client), options.client);
  Slots::Instance().captureScreen = [&window] { return window.GetRenderer().Capture(); };
  if (!options.open.empty()) Stage::Current().Root().Start(OpenScreen(options.open));
  window.Run([&client](double seconds) { client.Step(seconds); });
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
  // A peer that goes away is a lost connection, not a reason to die.
  std::signal(SIGPIPE, SIG_IGN);
  // Left to adapt, the allocator would keep the memory of the largest picture ever decoded, and more for each thread.
  constexpr int kReturnedBlockBytes = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, kReturnedBlockBytes);
  mallopt(M_ARENA_MAX, 2);
  try {
    if (const std::optional<zv::Options> options = zv::ParseOptions(argc, argv)) zv::Play(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "zevaro: {}\n", error.what());
    return dynamic_cast<const zv::UsageError*>(&error) ? zv::kBadUsageExit : EXIT_FAILURE;
  }
}
