/*
 * Keeps one flag for the whole process, guarded by a mutex: the window's thread raises and lowers
 * it, and other threads sleep on a condition variable until it is down or the time is up.
 */
#include "engine/first_picture.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zv {
namespace {

using namespace std::chrono_literals;

// A window that stays hidden must not hold the rest back for ever.
constexpr auto kLongestWait = 3s;

struct Gate {
  std::mutex mutex;
  std::condition_variable shown;
  bool opening = false;
  std::thread::id window;
};

Gate& TheGate() {
  static Gate gate;
  return gate;
}

}  // namespace

void ExpectFirstPicture() {
  Gate& gate = TheGate();
  const std::lock_guard lock(gate.mutex);
  gate.opening = true;
  gate.window = std::this_thread::get_id();
}

void NoteFirstPicture() {
  Gate& gate = TheGate();
  {
    const std::lock_guard lock(gate.mutex);
    gate.opening = false;
  }
  gate.shown.notify_all();
}

void AwaitFirstPicture() {
  Gate& gate = TheGate();
  std::unique_lock lock(gate.mutex);
  // This thread is the one that lowers the flag, so waiting here would waste the full three
  // seconds.
  if (gate.window == std::this_thread::get_id()) return;
  gate.shown.wait_for(lock, kLongestWait, [&] { return !gate.opening; });
}

}  // namespace zv
