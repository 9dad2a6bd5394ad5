/*
 * Starts tweens and moves them on frame by frame. The property functions read the node's present
 * value and pass a closure through TweenValue to the stage's TweenRunner, whose list keeps the run
 * alive; the returned Tween only watches that run and changes its settings. Step advances the
 * runs, finishing and removing merely mark them, and Sweep alone takes them off the list, so
 * callbacks may start or remove tweens while Step goes through it.
 */
#include "engine/motion/tween.h"

#include "engine/motion/tween_runner.h"
#include "engine/scene/stage.h"

namespace zv {
namespace {

// In seconds. Summed frame times can fall just short of the duration; without this the tween would
// need one more frame.
constexpr double kTimeTolerance = 1e-5;

// Exactly `to` at the end, whatever the rounding on the way.
template <class Value>
Value Between(Value from, Value to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

template <class Value>
Tween TweenProperty(const Node& node, TweenKind kind, const Node& (Node::*set)(Value) const, Value from, Value to,
                    float seconds) {
  return TweenValue(
      node, seconds, [=](float t) { (node.*set)(Between(from, to, t)); }, kind);
}

void Advance(TweenRun& run, float delta) {
  run.elapsed += delta;
  // Still in the delay, so nothing is written. Time beyond the delay stays in `elapsed` and counts
  // towards the tween.
  if (run.elapsed < 0) return;

  const bool finished = run.repeat == TweenRun::Repeat::kOnce && !(run.elapsed + kTimeTolerance < run.duration);
  double t = finished || run.duration <= 0 ? 1 : run.elapsed / run.duration;
  // Keeps the fraction: 2.3 durations give 0.3.
  if (run.repeat == TweenRun::Repeat::kLoop) t = std::fmod(t, 1);
  // Up for one duration and down for the next: 0.25 stays 0.25, 1.5 gives 0.5 and 2 gives 0.
  if (run.repeat == TweenRun::Repeat::kPingPong) t = 1 - std::abs(std::fmod(t, 2) - 1);
  run.apply(ApplyEase(run.ease, static_cast<float>(run.reverse ? 1 - t : t)));

  // `apply` may itself have removed the tween or destroyed the node, and then the callback must
  // not run.
  if (!finished || run.Over()) return;
  // Marked before the callback, which therefore sees Running() as false.
  run.ended = true;
  if (run.onFinish) run.onFinish();
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
  // A run that was already swept is gone, and the change is dropped silently.
  if (const auto run = m_Run.lock()) change(*run);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  // Overwrites the time already run, so on a moving tween it also starts the motion again.
  return With([=](TweenRun& run) { run.elapsed = -seconds; });
}

Tween Tween::Eased(Ease ease) const {
  return With([=](TweenRun& run) { run.ease = ease; });
}

Tween Tween::Reverse() const {
  return With([](TweenRun& run) { run.reverse = true; });
}

Tween Tween::PingPong() const {
  return With([](TweenRun& run) { run.repeat = TweenRun::Repeat::kPingPong; });
}

Tween Tween::Loop() const {
  return With([](TweenRun& run) { run.repeat = TweenRun::Repeat::kLoop; });
}

Tween Tween::Unscaled() const {
  return With([](TweenRun& run) { run.unscaled = true; });
}

Tween Tween::OnFinish(std::function<void()> callback) const {
  // By reference is enough, as With calls the change before it returns. A second callback replaces
  // the first.
  return With([&](TweenRun& run) { run.onFinish = std::move(callback); });
}

bool Tween::Running() const {
  const auto run = m_Run.lock();
  return run && !run->Over();
}

void Tween::Remove() const {
  With([](TweenRun& run) { run.ended = true; });
}

Tween TweenAlpha(const Node& node, float to, float seconds) {
  return TweenProperty(node, TweenKind::kAlpha, &Node::SetAlpha, node.Alpha(), to, seconds);
}

Tween TweenPosition(const Node& node, Vec2 to, float seconds) {
  return TweenProperty(node, TweenKind::kPosition, &Node::SetPosition, node.Position(), to, seconds);
}

Tween TweenWorldPosition(const Node& node, Vec2 to, float seconds) {
  // The setter converts to local space at each step, so the world path stays straight even if the
  // parent moves.
  return TweenProperty(node, TweenKind::kPosition, &Node::SetWorldPosition, node.WorldPosition(), to, seconds);
}

Tween TweenScale(const Node& node, Vec2 to, float seconds) {
  return TweenProperty<Vec2>(node, TweenKind::kScale, &Node::SetScale, node.Scale(), to, seconds);
}

Tween TweenScale(const Node& node, float to, float seconds) { return TweenScale(node, Vec2{to, to}, seconds); }

Tween TweenRotation(const Node& node, float toDegrees, float seconds) {
  return TweenProperty(node, TweenKind::kRotation, &Node::SetRotation, node.Rotation(), toDegrees, seconds);
}

Tween TweenTurn(const Node& node, float toDegrees, float seconds) {
  return TweenProperty(node, TweenKind::kTurn, &Node::SetTurn, node.Turn(), toDegrees, seconds);
}

Tween TweenValue(const Node& node, float seconds, std::function<void(float)> apply, TweenKind kind) {
  if (!node) return {};
  Stage& stage = Stage::Current();
  // Fills the first five fields of TweenRun by position.
  return stage.Tweens().Start({node, kind, std::move(apply), seconds, stage.FrameNumber()});
}

void RemoveTweens(const Node& node) { Stage::Current().Tweens().Remove(node, std::nullopt); }

void RemoveTweens(const Node& node, TweenKind kind) { Stage::Current().Tweens().Remove(node, kind); }

Tween TweenRunner::Start(TweenRun run) {
  return Tween(m_Runs.emplace_back(std::make_shared<TweenRun>(std::move(run))));
}

void TweenRunner::Remove(const Node& node, std::optional<TweenKind> kind) {
  for (const auto& run : m_Runs) {
    if (run->node == node && (!kind || run->kind == *kind)) run->ended = true;
  }
}

// A tween made during this frame has had none of its time yet.
void TweenRunner::Step() {
  const Stage& stage = Stage::Current();
  // A callback may start tweens and so grow the list, which would invalidate iterators. The end is
  // fixed beforehand, and `run` stays valid because growth moves only the pointers.
  for (size_t i = 0, end = m_Runs.size(); i < end; ++i) {
    TweenRun& run = *m_Runs[i];
    if (run.Over() || run.startFrame == stage.FrameNumber()) continue;
    Advance(run, run.unscaled ? stage.UnscaledDelta() : stage.Delta());
  }
}

void TweenRunner::Sweep() {
  // Keeps the order of the rest, on which "started last writes last" depends.
  std::erase_if(m_Runs, [](const auto& run) { return run->Over(); });
}

}  // namespace zv
