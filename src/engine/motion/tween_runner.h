// Steps every started tween. Only the engine includes this.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/tween.h"

namespace zv {

// The state of one tween. The runner owns it through a shared pointer; a Tween holds it weakly and
// finds it gone after the sweep.
struct TweenRun {
  enum class Repeat { kOnce, kLoop, kPingPong };

  // Needs no notice from the node: its handle turns false when it is destroyed.
  bool Over() const { return ended || !node; }

  // TweenValue sets the fields from here to `startFrame` by position, so their order matters.
  Node node;
  TweenKind kind = TweenKind::kOther;
  std::function<void(float)> apply;
  float duration = 0;
  uint64_t startFrame = 0;

  std::function<void()> onFinish;
  double elapsed = 0;  // negative during the delay
  Ease ease = Ease::kLinear;
  Repeat repeat = Repeat::kOnce;
  bool reverse = false;
  bool unscaled = false;
  bool ended = false;
};

class TweenRunner {
 public:
  Tween Start(TweenRun run);
  void Remove(const Node& node, std::optional<TweenKind> kind);
  void Step();
  void Sweep();
  int Count() const { return static_cast<int>(m_Runs.size()); }

 private:
  std::vector<std::shared_ptr<TweenRun>> m_Runs;
};

}  // namespace zv
