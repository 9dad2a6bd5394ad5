// How long the server's one thread may wait for a lock that another program holds on the database.
#pragma once

#include <chrono>

namespace zv::server {

// Every ping and request waits behind whatever the database waits for, so the waiting is rationed: the thread gathers
// a fifth of the time that passes, up to a quarter of a second, and may spend no more. A lock that another server of
// the same folder holds for a moment is waited out; one that another program keeps, as a database browser does while
// a row is edited, costs at most a quarter of a second at first and a fifth of each second after, and every write
// that meets it fails at once once the budget is spent. So in any stretch of T seconds the thread waits at most
// 0.25 + T / 5 seconds, and a client, which drops a server that is silent for 10 s, always hears back within 3 s.
class BusyBudget {
 public:
  using Clock = std::chrono::steady_clock;
  using Millis = std::chrono::milliseconds;

  static constexpr Millis kMost{250};
  static constexpr int kShareOfTime = 5;  // one part in this many
  // One wait of SQLite's, so that a lock that goes is seen soon after.
  static constexpr Millis kSlice{10};

  explicit BusyBudget(Clock::time_point now = Clock::now()) : m_Since(now) {}

  // How long the thread may wait now for the lock to go, at most one slice; zero when the budget is spent. What it
  // grants is spent.
  Millis Take(Clock::time_point now);

 private:
  Millis m_Left = kMost;
  Clock::duration m_Unused{};  // what the gathering has not yet made a whole millisecond
  Clock::time_point m_Since;
};

}  // namespace zv::server
