// Tweens: one value of a node moving from what it is now to a target.
//
//   TweenAlpha(board, 0, 0.2F).Delay(1).OnFinish([board] { board.Destroy(); });
//
// A node can carry several; the one started last writes last. A tween goes on while its node is inactive, and ends
// without its callback when the node is destroyed. Awaiting one tween after another in a sequence chains them.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/motion/ease.h"
#include "engine/scene/node.h"

namespace zv {

struct TweenRun;

enum class TweenKind { kAlpha, kPosition, kScale, kRotation, kTurn, kOther };

// A started tween. Dropping this does not stop it.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenRun> run) : m_Run(std::move(run)) {}

  // The start value is still the one that the node had when the tween was made.
  Tween Delay(float seconds) const;
  Tween Eased(Ease ease) const;  // linear otherwise
  Tween Reverse() const;         // from the target to the start value
  Tween PingPong() const;        // back and forth without end
  Tween Loop() const;            // again and again without end
  Tween Unscaled() const;        // whatever the time scale
  Tween OnFinish(std::function<void()> callback) const;

  bool Running() const;
  // Leaves the value where it is; the callback does not run.
  void Remove() const;

  Wait operator co_await() const {
    return Until([tween = *this] { return !tween.Running(); });
  }

 private:
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenRun> m_Run;
};

Tween TweenAlpha(const Node& node, float to, float seconds);
Tween TweenPosition(const Node& node, Vec2 to, float seconds);
Tween TweenWorldPosition(const Node& node, Vec2 to, float seconds);
Tween TweenScale(const Node& node, Vec2 to, float seconds);
Tween TweenScale(const Node& node, float to, float seconds);
Tween TweenRotation(const Node& node, float toDegrees, float seconds);
Tween TweenTurn(const Node& node, float toDegrees, float seconds);
// Anything else: `apply` gets the eased progress, exactly 1 at the end.
Tween TweenValue(const Node& node, float seconds, std::function<void(float)> apply, TweenKind kind = TweenKind::kOther);

void RemoveTweens(const Node& node);
void RemoveTweens(const Node& node, TweenKind kind);

}  // namespace zv
