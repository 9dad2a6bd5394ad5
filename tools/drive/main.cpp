// zevaro-drive: reads one JSON step a line and answers each with one JSON line.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/options.h"
#include "tools/drive/script.h"

int main(int argc, char** argv) try {
  zv::DriverOptions options;
  std::string size = "1280x720";
  CLI::App app("Plays the real client without a display: one JSON step a line in, one JSON answer a line out.");
  app.add_flag("--scripted", options.scripted, "The script is the server");
  app.add_option("--seed", options.seed, "Of all chance, the client's and the server's");
  app.add_option("--size", size, "Of the screen")->type_name("WxH");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help as a ParseError with exit code 0, so this prints the help and ends
    // well.
    if (error.get_exit_code() == 0) return app.exit(error);
    // Rethrown as a UsageError so that the handler around main can tell bad usage from other
    // failures by its exit code.
    throw zv::UsageError(error.what());
  }
  options.size = zv::ParseSize(size);

  zv::Driver driver(options);
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines get no answer. The flush in std::endl matters: a script that waits for its
    // answer before it sends the next step would otherwise hang.
    if (line.find_first_not_of(" \t\r") != std::string::npos) std::cout << zv::RunStep(driver, line) << std::endl;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << "zevaro-drive: " << error.what() << '\n';
  return dynamic_cast<const zv::UsageError*>(&error) ? zv::kBadUsageExit : EXIT_FAILURE;
}
