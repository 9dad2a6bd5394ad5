/*
 * Drives coroutines from the frame loop. Start runs a sequence up to its first wait, Step resumes
 * the runs whose wait is over, and Sweep drops those that have ended. A run's `current` is the
 * innermost coroutine: awaiting another sequence moves it inwards, and finishing moves it back to
 * the caller.
 */
#include "engine/motion/sequence.h"

#include "engine/motion/sequence_runner.h"
#include "engine/scene/node_data.h"
#include "engine/scene/stage.h"

namespace zv {
namespace {

// Sixty frames must make a second, whatever their sum rounds to.
constexpr double kTimeTolerance = 1e-5;

double Now(const Wait& wait) { return wait.unscaled ? Stage::Current().UnscaledTime() : Stage::Current().Time(); }

// Runs until the sequence waits or ends, stepping into and out of the sequences that it awaits.
void Resume(SequenceRun& run) {
  run.waiting = false;
  while (!run.waiting && !run.Over()) {
    // A copy, because resuming may point `run.current` at an awaited sequence, while done() must
    // be asked of the coroutine that just ran.
    const Sequence::Frame frame = run.current;
    frame.resume();
    if (!frame.done()) continue;
    run.current = frame.promise().caller;
    if (!run.current) run.ended = true;
  }
}

bool IsDue(SequenceRun& run) {
  const Stage& stage = Stage::Current();
  if (run.waitFrame == stage.FrameNumber()) return false;
  run.lateBy = 0;
  if (run.wait.until) return run.wait.until();
  if (!(run.wait.seconds > 0)) return true;
  const double late = Now(run.wait) - run.wakeAt;
  // The next wait is shortened by this, so a chain of waits does not drift: one due at 10.5 but
  // resumed at 10.51 makes a following half second end at 11.0. At most one frame's delta is
  // carried over.
  run.lateBy = std::clamp<double>(late, 0, stage.Delta());
  return late >= -kTimeTolerance;
}

}  // namespace

void Sequence::await_suspend(Frame caller) const {
  m_Frame.promise() = {caller.promise().run, caller};
  caller.promise().run->current = m_Frame;
}

void Wait::await_suspend(Sequence::Frame frame) {
  SequenceRun& run = *frame.promise().run;
  run.waiting = true;
  run.waitFrame = Stage::Current().FrameNumber();
  run.wakeAt = Now(*this) + seconds - run.lateBy;
  // Last, since the lines above still read this wait, and the move may empty its condition.
  run.wait = std::move(*this);
}

Sequence After(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  if (action) action();
}

// A run ends on its own, with its owner, or when the owner's epoch moves on from the one noted at
// the start.
bool SequenceRun::Over() const { return ended || !owner || owner.Data()->sequenceEpoch != epoch; }

bool RunningSequence::Running() const {
  const auto run = m_Run.lock();
  return run && !run->Over();
}

void RunningSequence::Stop() const {
  if (const auto run = m_Run.lock()) run->ended = true;
}

void SequenceList::Add(RunningSequence sequence) {
  std::erase_if(m_Sequences, [](const RunningSequence& kept) { return !kept.Running(); });
  m_Sequences.push_back(std::move(sequence));
}

void SequenceList::StopAll() {
  for (const RunningSequence& sequence : m_Sequences) sequence.Stop();
  m_Sequences.clear();
}

RunningSequence SequenceRunner::Start(const Node& owner, Sequence sequence) {
  if (!sequence.m_Frame) return {};
  const auto run = std::make_shared<SequenceRun>();
  run->owner = owner;
  run->epoch = owner.Data()->sequenceEpoch;
  run->current = sequence.m_Frame;
  run->current.promise().run = run.get();
  run->root = std::move(sequence);
  m_Runs.push_back(run);
  Resume(*run);
  return RunningSequence(run);
}

void SequenceRunner::Step() {
  // Resumed code may start sequences, which grows the list: an index survives that where an
  // iterator would not, and the fixed end leaves the newcomers, already run to their first wait,
  // for the next step.
  for (size_t i = 0, end = m_Runs.size(); i < end; ++i) {
    SequenceRun& run = *m_Runs[i];
    if (!run.Over() && IsDue(run)) Resume(run);
  }
}

void SequenceRunner::Sweep() {
  std::erase_if(m_Runs, [](const auto& run) { return run->Over(); });
}

}  // namespace zv
