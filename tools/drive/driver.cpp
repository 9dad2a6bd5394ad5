/*
 * Runs the client in this process, one frame at a time, against either a local server or a script.
 * Parts holds what must outlive single steps: the server, the client, the virtual device and the
 * records that hooks fill with what was sent, joined, played and rejected. Steps put input or
 * replies in place and then call Frame, which moves the server, the client and the device's clock
 * on together. Queries look at the stage as the last frame left it, while the record getters empty
 * what they return.
 */
#include "tools/drive/driver.h"

#include <fmt/format.h>

#include <fstream>

#include "app/client.h"
#include "app/opener.h"
#include "app/trial/stand_ins.h"
#include "core/audio/audio_manager.h"
#include "core/net/connector.h"
#include "core/scene/scene_main.h"
#include "core/scene/slots.h"
#include "core/ui/loading.h"
#include "engine/assets.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "localserver/lobby/services.h"
#include "localserver/server.h"
#include "platform/crash/local_crash_reporter.h"
#include "platform/credentials/memory_store.h"
#include "platform/device/virtual_device.h"
#include "platform/http/instant_client.h"
#include "platform/net/memory_client.h"
#include "platform/pack/zip_pack_cache.h"
#include "platform/prefs/file_preferences.h"
#include "tools/drive/data_folder.h"
#include "tools/drive/json_params.h"
#include "tools/drive/sight.h"
#include "tools/drive/tapped_client.h"

namespace zv {
namespace {

constexpr double kMostOpeningSeconds = 20;
constexpr int kDragSteps = 8;

Input& Finger() { return Stage::Current().GetInput(); }

Node Require(const Node& node, std::string_view target) {
  return node ? node : throw DriverError(fmt::format("there is no \"{}\"", target));
}

}  // namespace

// The hooks capture the address of this struct, which stays the same when a Driver is moved, since
// only the pointer to it moves. `client` is declared last and so is destroyed first, while the
// server, the tap and the records that its hooks use still exist.
struct Driver::Parts {
  explicit Parts(const DriverOptions& options);
  Platform MakePlatform(const std::string& baseUrl);
  void Listen();
  // Made when first asked for, at the stage's size then.
  Renderer& Offscreen();

  DataFolder folder;
  std::optional<server::Server> server;
  Wiretap tap;
  std::vector<std::string> sounds;
  std::vector<std::string> rejected;
  VirtualDevice* device = nullptr;
  int64_t startMillis = 0;
  std::optional<OffscreenRenderer> renderer;
  std::optional<Client> client;
};

Driver::Parts::Parts(const DriverOptions& options) : folder(options.dataDir) {
  server::ServerOptions local{.assetsDir = AssetsDir(), .seed = options.seed};
  // Only a folder that outlives the driver needs a database on disk.
  if (!options.dataDir.empty()) std::filesystem::create_directories(local.dataDir = options.dataDir / "server");
  if (!options.scripted) server.emplace(local);
  // MakePlatform sets the device's clock from this, so it must come first. Device and server then
  // start at the same time of day.
  startMillis = local.startUnixMillis;

  Platform platform = MakePlatform(local.baseUrl);
  if (options.adjustPlatform) options.adjustPlatform(platform);
  client.emplace(std::move(platform),
                 ClientOptions{.deployment = {.host = local.host,
                                              .downloadHost = local.baseUrl,
                                              .socialGraphUrl = local.baseUrl + server::kSocialPictures},
                               .seed = options.seed,
                               .boot = options.boot,
                               .localPlay = true,
                               .dataDir = folder.Path()});
  Stage::Current().SetPixelSize(options.size);
  Listen();
}

Platform Driver::Parts::MakePlatform(const std::string& baseUrl) {
  Platform platform;
  platform.makeGameClient = [this] {
    return MakeTappedClient(server ? MakeMemoryClient([this] { return server->Dial(); }) : MakeScriptedClient(), tap);
  };
  platform.http = MakeInstantClient([this, baseUrl](const std::string& url) -> std::optional<std::string> {
    // The base is cut off, so the base followed by "/a.png" asks the server for "/a.png". Any
    // other address, and every address when scripted, gets no answer.
    const auto file = server && url.starts_with(baseUrl) ? server->Fetch(url.substr(baseUrl.size())) : std::nullopt;
    return file ? std::optional(file->body) : std::nullopt;
  });
  platform.preferences = OpenPreferences(folder.Path() / "preferences.json");
  platform.device.reset(device = new VirtualDevice());
  device->unixMillis = startMillis;
  platform.credentials = MakeMemoryCredentialStore();
  platform.crashes = MakeLocalCrashReporter(folder.Path());
  // This uses the HTTP client made above, so it cannot move ahead of it.
  platform.packs = MakeZipPackCache(*platform.http, folder.Path() / "packs");
  UseStandIns(platform, folder.Path());
  return platform;
}

void Driver::Parts::Listen() {
  AudioManager::Instance().onRequest = [this](std::string_view name) { sounds.emplace_back(name); };
  auto& onRejected = Connector::Instance().m_Response.onRejected;
  // The handler that was there is copied into the new one before it is replaced, so a rejected
  // reply is recorded here and still reported as before.
  onRejected = [this, report = onRejected](const std::string& cmd, const ParamError& error) {
    rejected.push_back(cmd);
    report(cmd, error);
  };
  Slots::Instance().captureScreen = [this] { return Offscreen().Capture(); };
}

Renderer& Driver::Parts::Offscreen() {
  if (!renderer) renderer.emplace(Stage::Current().PixelSize());
  return renderer->Get();
}

Driver::Driver(const DriverOptions& options) : m_Parts(std::make_unique<Parts>(options)) { Frame(); }

Driver::Driver(Driver&&) noexcept = default;

// Defined here, where Parts is complete; the header only declares it, and unique_ptr cannot delete
// an incomplete type.
Driver::~Driver() = default;

Driver Driver::Scripted(std::string_view screen, DriverOptions options) {
  options.scripted = true;
  return Local(screen, options);
}

Driver Driver::Local(std::string_view screen, const DriverOptions& options) {
  Driver driver(options);
  driver.Open(screen);
  // These three calls are made for their side effect of emptying the records. Rejected is not
  // among them, so replies rejected during the opening can still be read.
  driver.Sent();
  driver.Joined();
  driver.Sounds();
  return driver;
}

void Driver::Open(std::string_view screen) {
  const std::vector<std::string> names = ScreenNames();
  // An unknown name fails at once here.
  if (std::ranges::find(names, screen) == names.end())
    throw DriverError(fmt::format("there is no screen \"{}\"", screen));
  const RunningSequence opening = Stage::Current().Root().Start(OpenScreen(std::string(screen)));
  for (double waited = 0; opening.Running(); waited += 1.0 / kFramesPerSecond) {
    if (waited > kMostOpeningSeconds) {
      // Without this the opening would go on in later frames, after the caller has been told that
      // it failed.
      opening.Stop();
      throw DriverError(fmt::format("\"{}\" did not open", screen));
    }
    Frame();
  }
  // No reply will come to end the wait.
  if (IsScripted()) ShowWaitting(false);
}

// A scan ends at the entry that it takes, so the reply has reached every screen only in a frame in which none took one.
void Driver::Reply(std::string_view name, ParamObject params) {
  m_Parts->tap.injected.push_back(
      {.type = NetEvent::Type::kExtensionResponse, .cmd = std::string(name), .params = std::move(params)});
  Frame();
  const ResponseQueue& queue = Connector::Instance().m_Response;
  const auto waiting = [&] {
    return std::ranges::find(queue.Entries(), name, &ExtensionResponse::ExtCmd) != queue.Entries().end();
  };
  // Starting from -1 lets the first pass run whatever the count is. With 5 taken so far, a frame
  // that takes one makes it 6 and the loop goes on; a frame that leaves it at 6 ends it, even if
  // the reply is still queued. Entries are matched by name, so an older one of the same name also
  // counts as waiting.
  for (int64_t taken = -1; taken != queue.TakenCount() && waiting();) {
    taken = queue.TakenCount();
    Frame();
  }
}

void Driver::Reply(std::string_view name, std::string_view json) { Reply(name, ParamsFromJson(Json::parse(json))); }

void Driver::Frame(double seconds) {
  // As in the window, the events that come before a frame are over when it starts.
  Finger().FinishEvents();
  const auto millis = [] { return std::llround(Stage::Current().UnscaledTime() * 1000); };
  const int64_t before = millis();
  if (m_Parts->server) m_Parts->server->Advance(seconds);
  m_Parts->client->Step(seconds);
  // The device moves by the difference of two rounded stage times, so rounding does not add up.
  // Three frames of 1/60 s bring 17, 16 and 17 ms, which is 50; rounding each frame by itself
  // would give 51.
  m_Parts->device->unixMillis += millis() - before;
}

void Driver::Wait(double seconds, int fps) {
  // A part of a frame counts as a whole one: 0.11 s at 60 fps is 6.6, so 7 frames. The 1e-6
  // absorbs floating-point error: 0.07 * 100 comes out just above 7 and must not become 8. Zero
  // seconds run no frame.
  for (int64_t frames = std::llround(std::ceil(seconds * fps - 1e-6)); frames > 0; --frames) Frame(1.0 / fps);
}

void Driver::WaitUntil(const std::function<bool()>& condition, double mostSeconds) {
  // The condition is tested before the first frame, so one that already holds costs no time. The
  // limit is in stage time, not real time.
  for (const double start = Stage::Current().UnscaledTime(); !condition(); Frame()) {
    if (Stage::Current().UnscaledTime() - start > mostSeconds) {
      throw DriverError(fmt::format("waited {} s in vain; on screen: {}", mostSeconds, fmt::join(Texts(), " | ")));
    }
  }
}

// Looking is dearer than a frame, so it is done a few times a second.
void Driver::WaitFor(std::string_view target, double mostSeconds) {
  constexpr int kFramesBetweenLooks = 6;
  int frames = 0;
  // It looks before the first frame and then after every sixth, so a target can be noticed up to
  // five frames late, and one that shows only between two looks is missed.
  WaitUntil([&] { return frames++ % kFramesBetweenLooks == 0 && Sees(target); }, mostSeconds);
}

void Driver::Tap(std::string_view target) {
  const Sight sight;
  const Node node = Require(sight.Find(target), target);
  const std::optional<Vec2> point = sight.TapPoint(node);
  if (!point) throw DriverError(fmt::format("\"{}\" is {}", target, sight.IsVisible(node) ? "covered" : "hidden"));
  // This presses the input directly, not through Driver::Press, which would run a frame between
  // press and release. Release runs the only one.
  Finger().Press(*point);
  Release(*point);
}

void Driver::Press(Vec2 point) {
  Finger().Press(point);
  Frame();
}

void Driver::Move(Vec2 point) {
  Finger().Move(point);
  Frame();
}

void Driver::Release(Vec2 point) {
  Finger().Release(point);
  Frame();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Press(from);
  // From x = 0 to x = 80 the finger moves to 10, 20 and so on up to 80. With the press and the
  // release that makes ten frames.
  for (int step = 1; step <= kDragSteps; ++step) Move(glm::mix(from, to, static_cast<float>(step) / kDragSteps));
  Release(to);
}

void Driver::Type(std::string_view text, bool submit) {
  if (!Finger().Focused()) throw DriverError("no field has the focus");
  Finger().Type(text);
  if (submit) Finger().PressKey(Key::kEnter);
  Frame();
}

void Driver::Fill(std::string_view field, std::string_view text) {
  Tap(field);
  // With everything selected, the typed text replaces the old. The tap before it has to give the
  // field the focus, or Type throws.
  Finger().PressKey(Key::kSelectAll);
  Type(text);
}

void Driver::Drop() {
  m_Parts->tap.drop = true;
  Frame();
}

Image Driver::Capture() { return Slots::Instance().captureScreen(); }

void Driver::Shot(const std::filesystem::path& file) {
  if (!(std::ofstream(file, std::ios::binary) << EncodePng(Capture())))
    throw DriverError("cannot write " + file.string());
}

Node Driver::Find(std::string_view target) const { return Sight().Find(target); }

bool Driver::Sees(std::string_view target) const {
  const Sight sight;
  return sight.IsVisible(sight.Find(target));
}

bool Driver::CanTap(std::string_view target) const {
  const Sight sight;
  return sight.TapPoint(sight.Find(target)).has_value();
}

// A missing target throws, while a node that has no text gives an empty string.
std::string Driver::Text(std::string_view target) const { return TextOf(Require(Find(target), target)).value_or(""); }

std::string Driver::SpriteName(std::string_view target) const {
  return SpriteOf(Require(Find(target), target)).value_or("");
}

std::vector<std::string> Driver::Texts() const { return Sight().Texts(); }

std::vector<std::string> Driver::Queue() const {
  std::vector<std::string> names;
  for (const ExtensionResponse& entry : Connector::Instance().m_Response.Entries()) names.push_back(entry.ExtCmd);
  return names;
}

bool Driver::Mask() const { return LoadingMaskController::Instance().m_GameObject.Active(); }

// 0 is also the answer when there is no main scene.
int Driver::State() const { return SceneMain::Exists() ? static_cast<int>(SceneMain::Instance().m_GameState) : 0; }

std::vector<SentCommand> Driver::Sent() { return std::exchange(m_Parts->tap.sent, {}); }

// This empties the same record as Sent, so whoever needs the parameters too must call Sent
// instead, not afterwards.
std::vector<std::string> Driver::SentNames() {
  std::vector<std::string> names;
  for (const SentCommand& command : Sent()) names.push_back(command.cmd);
  return names;
}

std::vector<std::string> Driver::Joined() { return std::exchange(m_Parts->tap.joined, {}); }

std::vector<std::string> Driver::Sounds() { return std::exchange(m_Parts->sounds, {}); }

std::vector<std::string> Driver::Rejected() { return std::exchange(m_Parts->rejected, {}); }

bool Driver::IsScripted() const { return !m_Parts->server; }

// Throws std::bad_optional_access when the driver is scripted.
server::Server& Driver::LocalServer() const { return m_Parts->server.value(); }

VirtualDevice& Driver::GetDevice() const { return *m_Parts->device; }

Renderer& Driver::GetRenderer() { return m_Parts->Offscreen(); }

}  // namespace zv
