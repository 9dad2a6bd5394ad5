// zevaro-bench [SCENE...]: measures the scenes named, or all, with no GPU, and prints one JSON line for each.

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "app/options.h"
#include "tools/bench/bench.h"
#include "tools/desktop/virtual_display.h"

int main(int argc, char** argv) try {
  std::vector<const zv::BenchScene*> scenes = zv::BenchScene::All();
  // Sorted by name in a copy, as the order of registration can change with the build.
  std::ranges::sort(scenes, {}, &zv::BenchScene::name);
  const std::set<std::string_view> wanted(argv + 1, argv + argc);
  // Every name is checked before anything is measured, so a typing error does not waste a long
  // run.
  for (const std::string_view name : wanted) {
    if (std::ranges::count(scenes, name, &zv::BenchScene::name) > 0) continue;
    fmt::print(stderr, "zevaro-bench: there is no scene \"{}\"; there are:", name);
    for (const zv::BenchScene* scene : scenes) fmt::print(stderr, " {}", scene->name);
    fmt::print(stderr, "\n");
    return zv::kBadUsageExit;
  }

  const zv::VirtualDisplay display;
  for (const zv::BenchScene* scene : scenes) {
    if (!wanted.empty() && !wanted.contains(scene->name)) continue;
    // Each scene gets its own window, figures and verdict.
    zv::Bench bench(display);
    scene->run(bench);
    fmt::print("{}\n", bench.Line(scene->name));
    std::fflush(stdout);
  }
  // A missed limit shows only as met being false in its line; the exit status stays the same.
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "zevaro-bench: {}\n", error.what());
  return EXIT_FAILURE;
}
