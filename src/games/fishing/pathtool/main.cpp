// zevaro-pathtool: draws fish paths, keeps them by id in a file, and previews them.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "core/scene/scene_main.h"
#include "engine/window/window.h"
#include "games/fishing/fishing_templates.h"
#include "games/fishing/pathtool/path_tool_panel.h"
#include "platform/device/desktop_device.h"

namespace zv {
namespace {

// Sets a mistyped command line apart from a failure while running.
constexpr int kBadUsageExit = 2;

// The templates are registered before the panel is added, so that it can create objects from them.
// The stage must outlive window.Run, whose callback holds a reference to it.
void Run(const std::string& dataDir) {
  Window window("Zevaro: vẽ đường bơi", kDesignSize);
  Stage stage(std::random_device{}());
  RegisterCoreTemplates();
  RegisterSeaTemplates();
  stage.Root().AddChild("PathTool").Add<PathToolPanel>(SaveLoad(dataDir));
  window.Run([&stage](double seconds) { stage.Step(seconds); });
}

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
  try {
    std::string dataDir = zv::DefaultDataDir();
    CLI::App app("Draws fish paths, and keeps them in Resources/Data/fish_path.txt.", "zevaro-pathtool");
    app.add_option("--data-dir", dataDir, "The folder that holds Resources")->type_name("DIR");
    try {
      // Writes the option into dataDir, which keeps its default if the option is absent.
      app.parse(argc, argv);
    } catch (const CLI::Success& help) {
      // A request for help also arrives as an exception. It is caught here, while app still exists
      // to print the text, and other parse errors go on to the outer handler.
      return app.exit(help);
    }
    zv::Run(dataDir);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "zevaro-pathtool: {}\n", error.what());
    // CLI errors derive from std::exception, so the cast tells them from the rest.
    return dynamic_cast<const CLI::Error*>(&error) ? zv::kBadUsageExit : EXIT_FAILURE;
  }
}
