// hostile-server: plays every screen with mutated replies in any order, mixed with random taps. A crash, a hang, a
// runaway scene or a queue that no longer moves ends it with the seed and screen that repeat the failure.

#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "app/opener.h"
#include "core/net/connector.h"
#include "core/scene/scene_main.h"
#include "core/ui/loading.h"
#include "engine/scene/stage.h"
#include "tests/fuzz/mutate.h"
#include "tools/drive/json_params.h"
#include "tools/drive/monkey.h"
#include "tools/drive/reply_log.h"

namespace zv {
namespace {

constexpr int kRepliesPerSession = 400;
constexpr int kMostNodes = 60'000;
constexpr unsigned kHangSeconds = 120;

struct Sample {
  std::string place;
  std::string name;
  ParamObject params;
};

std::vector<Sample> ReadSamples(const std::string& path) {
  std::vector<Sample> samples;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    const Json json = Json::parse(line);
    samples.push_back({json["place"], json["reply"], ParamsFromJson(json["params"])});
  }
  return samples;
}

class Session {
 public:
  // Half the sessions have the local server behind them, so that the bad replies fall into real matches.
  Session(const std::vector<Sample>& samples, std::string screen, uint64_t seed, bool verbose)
      : m_Random(seed),
        m_Screen(std::move(screen)),
        m_Verbose(verbose),
        m_Game(Driver::Local(m_Screen, {.scripted = seed % 2 == 0, .seed = seed})),
        m_Place(CurrentPlace()) {
    Connector::Instance().m_Response.onRejected = [this](const std::string&, const ParamError&) {
      ++m_Rejected;
      ShowWaitting(false);
    };
    for (const Sample& sample : samples) {
      if (sample.place == m_Place) m_Samples.push_back(&sample);
    }
  }

  // Says how many of the replies were rejected as bad.
  int Run() {
    for (int sent = 0; sent < kRepliesPerSession; ++sent) {
      SendReply();
      if (OneIn(3)) Act();
      if (OneIn(4)) m_Game.Wait(m_Random.Float(0, OneIn(6) ? 8 : 1), 10);
      if (Stage::Current().Count().nodes > kMostNodes) throw std::runtime_error("the scene has run away");
      if (CurrentPlace() != m_Place || OneIn(100)) Reopen();
    }
    m_Game.Capture();
    ExpectTheQueueToMove();
    return m_Rejected;
  }

 private:
  bool OneIn(int count) { return m_Random.Int(0, count) == 0; }

  void SendReply() {
    const auto chosen = m_Samples.begin() + m_Random.Int(0, static_cast<int>(m_Samples.size()));
    const Sample& sample = **chosen;
    ParamObject params = sample.params;
    for (int changes = m_Random.Int(-1, 4); changes > 0; --changes) Mutate(params, m_Random);
    if (m_Verbose) {
      fmt::print("{} {:.2000}\n", sample.name,
                 ParamsToJson(params).dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    m_Game.Reply(sample.name, std::move(params));
    // What this screen does not take is not worth sending again.
    if (std::ranges::count(m_Game.Queue(), sample.name) > 0 && m_Samples.size() > 1) {
      std::erase_if(m_Samples,
                    [&](const Sample* other) { return other->name == sample.name && other != m_Samples[0]; });
    }
  }

  // No honest reply may be coming to end the wait.
  void Act() {
    if (!OneIn(4)) ShowWaitting(false);
    const std::string control = ActAtRandom(m_Game, m_Random);
    if (m_Verbose) fmt::print("touched {}\n", control);
  }

  // Whatever the replies have done, the dialog and the login lead back.
  void Reopen() {
    if (m_Verbose) fmt::print("reopening\n");
    m_Game.Wait(0.3, 10);
    m_Game.Drop();
    Stage::Current().SetTimeScale(1);
    if (m_Game.State() > static_cast<int>(GameState::__LOGIN__) || m_Game.Sees("reconnect")) m_Game.Tap("reconnect");
    m_Game.Open(m_Screen);
  }

  void ExpectTheQueueToMove() {
    m_Game.Reply("notify_all_server");
    if (std::ranges::count(m_Game.Queue(), "notify_all_server") > 0) throw std::runtime_error("the queue is stuck");
  }

  Random m_Random;
  std::string m_Screen;
  bool m_Verbose;
  Driver m_Game;
  std::string m_Place;
  std::vector<const Sample*> m_Samples;
  int m_Rejected = 0;
};

}  // namespace
}  // namespace zv

int main(int argc, char** argv) try {
  std::string samplesFile;
  std::vector<std::string> screens = zv::ScreenNames();
  uint64_t firstSeed = 1;
  uint64_t seeds = 2;
  bool verbose = false;
  CLI::App app("Plays every screen against a hostile server.");
  app.add_option("samples", samplesFile, "Good replies, one JSON line each")->required()->check(CLI::ExistingFile);
  app.add_option("--screen", screens, "Only these screens");
  app.add_option("--seed", firstSeed, "The first seed");
  app.add_option("--seeds", seeds, "How many seeds; each is one session on each screen");
  app.add_flag("--verbose", verbose, "Print every reply and tap");
  CLI11_PARSE(app, argc, argv);

  setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::vector<zv::Sample> samples = zv::ReadSamples(samplesFile);
  int64_t rejected = 0;
  for (uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    for (const std::string& screen : screens) {
      fmt::print("--screen {} --seed {}\n", screen, seed);
      alarm(zv::kHangSeconds);
      rejected += zv::Session(samples, screen, seed, verbose).Run();
    }
  }
  fmt::print("{} replies did no harm; {} of them were rejected\n", seeds * screens.size() * zv::kRepliesPerSession,
             rejected);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "hostile-server: {}\n", error.what());
  return EXIT_FAILURE;
}
