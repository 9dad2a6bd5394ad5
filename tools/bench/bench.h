// What a benchmark scene works with. A scene sets a screen up, measures, and reports its figures:
//
//   const BenchScene kDeal("table_deal", [](Bench& bench) {
//     Driver game = Driver::Scripted("tlmn");
//     game.Reply(...);
//     bench.AtMost("logic_ms", bench.Frames(game, 120).logicMs, 0.5);
//   });
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/drive/driver.h"

namespace zv {

class VirtualDisplay;
class Window;

// Means, except for the percentile.
struct FrameCost {
  double logicMs = 0;  // the client's step alone
  double wholeMs = 0;  // with drawing and presenting, through OpenGL
  double wholeP99Ms = 0;
  int drawn = 0;  // frames in which something had changed
};

class Bench {
 public:
  explicit Bench(const VirtualDisplay& display);
  ~Bench();

  // Steps and draws the stage. `before` runs ahead of each frame and is not timed; nor is the local server.
  FrameCost Frames(int count, const std::function<void()>& before = {});
  FrameCost Frames(Driver& game, int count, const std::function<void()>& before = {});
  // The floor: a frame of plain SDL calls for the sprites that are on the stage now.
  double BareSdlMs(int frames = 200);
  // How often operator new has been called on this thread.
  static int64_t Allocations();
  static double MillisecondsOf(const std::function<void()>& work);

  void Report(std::string_view figure, double value);
  // Also reports the limit; a scene has "met" its figures if all such hold.
  void AtMost(std::string_view figure, double value, double limit);

  // The window is opened when first needed.
  Window& GetWindow();
  const VirtualDisplay& Display() const { return m_Display; }
  std::string Line(std::string_view scene) const;

 private:
  const VirtualDisplay& m_Display;
  std::unique_ptr<Window> m_Window;
  std::string m_Figures;
  bool m_Met = true;
};

// A point at random on the design area, a little inside its edges.
Vec2 Anywhere();

// Defining one adds it to zevaro-bench.
struct BenchScene {
  BenchScene(std::string_view sceneName, void (*scene)(Bench&)) : name(sceneName), run(scene) { All().push_back(this); }

  static std::vector<const BenchScene*>& All();

  std::string_view name;
  void (*run)(Bench&);
};

}  // namespace zv
