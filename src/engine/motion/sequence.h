// Timed sequences: coroutines that read like their timeline. Start one with Node::Start.
//
//   Sequence Blink(Node lamp) {
//     lamp.SetActive(true);
//     co_await Seconds(0.5F);
//     lamp.SetActive(false);
//   }
//
// A sequence takes its parameters by value and is never a capturing lambda: either would dangle at the first wait.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zv {

struct SequenceRun;

class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  // The coroutine machinery dictates these names.
  struct promise_type {
    SequenceRun* run = nullptr;
    Frame caller;

    Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  // Awaiting a sequence runs it to its end as part of the awaiting one.
  bool await_ready() const { return !m_Frame; }
  void await_suspend(Frame caller) const;
  void await_resume() const {}

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    std::swap(m_Frame, other.m_Frame);
    return *this;
  }
  ~Sequence() {
    if (m_Frame) m_Frame.destroy();
  }

 private:
  friend class SequenceRunner;

  explicit Sequence(Frame frame) : m_Frame(frame) {}

  Frame m_Frame;
};

// What a sequence can wait for. Every wait but an Until that already holds lasts at least to the next frame.
struct Wait {
  float seconds = 0;
  bool unscaled = false;
  std::function<bool()> until;

  bool await_ready() const { return until && until(); }
  void await_suspend(Sequence::Frame frame);
  void await_resume() const {}
};

inline Wait Seconds(float seconds) { return {.seconds = seconds}; }
inline Wait UnscaledSeconds(float seconds) { return {.seconds = seconds, .unscaled = true}; }
inline Wait NextFrame() { return {}; }
inline Wait Until(std::function<bool()> condition) { return {.until = std::move(condition)}; }

// Waits, then runs `action` once.
Sequence After(float seconds, std::function<void()> action);

// A sequence that has been started. Dropping this does not stop it.
class RunningSequence {
 public:
  RunningSequence() = default;
  explicit RunningSequence(std::weak_ptr<SequenceRun> run) : m_Run(std::move(run)) {}

  bool Running() const;
  // From inside the sequence itself, it takes effect at the next wait.
  void Stop() const;

 private:
  std::weak_ptr<SequenceRun> m_Run;
};

// The sequences that an owner wants to stop together. Finished ones are forgotten as new ones come.
class SequenceList {
 public:
  void Add(RunningSequence sequence);
  void StopAll();

 private:
  std::vector<RunningSequence> m_Sequences;
};

}  // namespace zv
