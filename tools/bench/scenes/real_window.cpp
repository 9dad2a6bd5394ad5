// The real program in a real window, against a bare SDL window.

#include <algorithm>
#include <thread>

#include "app/opener.h"
#include "tools/bench/bench.h"
#include "tools/desktop/virtual_display.h"
#include "tools/drive/data_folder.h"

namespace zv {
namespace {

using namespace std::chrono_literals;
using Command = std::vector<std::string>;

// Long enough to sign in, to reach any screen and to load what it shows.
constexpr auto kSettles = 4s;

Command BareWindow() { return {OurProgram("zevaro-bare-window")}; }

Command Game(const DataFolder& folder, const std::string& screen) {
  return {OurProgram("zevaro"), "--data-dir", folder.Path(), "--open", screen};
}

// Watches one pixel in the middle of the screen, where anything but 0 counts as lit. It gives up
// after at least 20 seconds, as each of the 20,000 polls sleeps for 1 ms or more.
void AwaitScreen(const Bench& bench, bool lit) {
  constexpr int kMostPolls = 20'000;
  for (int polls = 0; (bench.Display().PixelAt(640, 360) != 0) != lit; ++polls) {
    if (polls > kMostPolls) throw std::runtime_error("the window did not come or go");
    std::this_thread::sleep_for(1ms);
  }
}

double FirstPictureMs(const Bench& bench, const Command& command) {
  // The window of the run before must be gone, or its pixel would pass for the new picture.
  AwaitScreen(bench, false);
  // Declared outside the timed work, so that starting the process is measured but ending it is
  // not.
  std::optional<Process> process;
  return Bench::MillisecondsOf([&] {
    process.emplace(command);
    AwaitScreen(bench, true);
  });
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  // Needs at least one value. Seven give the fourth smallest; an even number gives the upper of
  // the middle two.
  return values[values.size() / 2];
}

double PeakMegabytes(const Command& command) {
  const Process process(command);
  std::this_thread::sleep_for(kSettles);
  // Read while the process is still running, after it has had time to load its screen.
  return process.PeakMegabytes();
}

const BenchScene kStartUp("start_up", [](Bench& bench) {
  constexpr int kRuns = 7;
  std::vector<double> bare;
  std::vector<double> first;
  std::vector<double> later;
  for (int run = 0; run < kRuns; ++run) {
    // A new folder for each run makes the first start find no data, while the later one finds what
    // the first left. Their order therefore matters.
    const DataFolder folder;
    bare.push_back(FirstPictureMs(bench, BareWindow()));
    first.push_back(FirstPictureMs(bench, Game(folder, "login")));
    later.push_back(FirstPictureMs(bench, Game(folder, "login")));
  }
  bench.Report("bare_sdl_ms", Median(bare));
  bench.AtMost("very_first_start_ms", Median(first), 1.5 * Median(bare));
  bench.AtMost("later_start_ms", Median(later), 1.5 * Median(bare));
});

const BenchScene kIdle("idle_login", [](Bench& bench) {
  const DataFolder folder;
  const Process game(Game(folder, "login"));
  std::this_thread::sleep_for(kSettles);
  const double before = game.CpuSeconds();
  // Divides by the time that really passed, as a sleep can overrun. Over 4 seconds, 0.2 seconds of
  // CPU time make 5 percent, just within the limit.
  const double elapsed = Bench::MillisecondsOf([] { std::this_thread::sleep_for(kSettles); }) / 1000;
  bench.AtMost("percent_of_a_core", 100 * (game.CpuSeconds() - before) / elapsed, 5);
});

const BenchScene kMemory("peak_memory", [](Bench& bench) {
  const double bare = PeakMegabytes(BareWindow());
  bench.Report("bare_sdl_mb", bare);
  for (const std::string& screen : ScreenNames()) {
    const DataFolder folder;
    // If the bare window takes 40 MB, the lobby may take 60 and any other screen 80.
    bench.AtMost(screen + "_mb", PeakMegabytes(Game(folder, screen)), (screen == "lobby" ? 1.5 : 2) * bare);
  }
});

}  // namespace
}  // namespace zv
