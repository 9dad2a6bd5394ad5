// zevaro-rigs: runs one of the development rigs.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "engine/scene/stage.h"
#include "engine/window/window.h"
#include "platform/http/curl_client.h"
#include "tools/rigs/filter_avatar.h"
#include "tools/rigs/motion_rigs.h"

namespace zv::rigs {
namespace {

constexpr std::chrono::duration<double> kFrame{1.0 / kFramesPerSecond};

// Puts the rig under a node of its own and steps the stage from the window's loop until that
// returns.
void Show(void (*build)(const Node& root)) {
  Window window("Zevaro", kDesignSize);
  Stage stage(1);
  build(stage.Root().AddChild("Rig"));
  window.Run([&stage](double seconds) { stage.Step(seconds); });
}

void Filter(const FilterAvatar::Places& places, const std::string& caFile) {
  // Declared before the stage and so destroyed after it: the component keeps a reference to this
  // client.
  const auto http = MakeCurlClient(caFile);
  Stage stage(1);
  const auto filter = stage.Root().Add<FilterAvatar>(*http, places);
  while (!filter->Done()) {
    std::this_thread::sleep_for(kFrame);
    // There is no window to drive the stage, so this loop does. It passes the nominal frame time,
    // not the time that has really gone by.
    stage.Step(kFrame.count());
  }
  // Ids appended before the error stay in the file, but their count is not printed.
  if (!filter->Error().empty()) throw std::runtime_error(filter->Error());
  fmt::print("kept {}\n", filter->Kept());
}

int Run(int argc, char** argv) {
  CLI::App app("Development rigs.");
  app.require_subcommand(1);
  // CLI11 runs the callback during the parse, so the rig has already finished when the parse
  // returns.
  app.add_subcommand("fade", "A picture that fades after ten seconds")->callback([] { Show(BuildFadeRig); });
  app.add_subcommand("bowl", "A button that plays a frame animation once")->callback([] { Show(BuildBowlRig); });

  // projectDir has no option, so the output goes below the current folder.
  FilterAvatar::Places places{.dataDir = ".", .projectDir = "."};
  std::string caFile;
  CLI::App* filter = app.add_subcommand("filter-avatar", "Keeps the user ids that have a profile picture");
  filter->add_option("--graph-url", places.graphUrl, "The address that a user's id follows")->required();
  filter->add_option("--data-dir", places.dataDir, "The folder that holds Resources/avatar.txt");
  filter->add_option("--ca-file", caFile, "Trusted in place of the system's roots");
  // Captures by reference, as the options fill places and caFile only during the parse. Both live
  // until Run returns.
  filter->callback([&] { Filter(places, caFile); });

  // Handles only CLI11's parse errors, by returning their exit code. Other exceptions, such as the
  // one from Filter, go on to main.
  CLI11_PARSE(app, argc, argv);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace zv::rigs

int main(int argc, char** argv) {
  try {
    return zv::rigs::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "zevaro-rigs: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
