// The server's time, which moves only when it is told to, and the timers that run on it.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace zv::server {

// The wire gives its times in milliseconds, and the clock keeps seconds.
inline constexpr int kMillisPerSecond = 1000;

class TimerGroup;

// Cancelling a timer that has fired, or a default-made one, does nothing.
struct TimerId {
  double due = 0;
  uint64_t serial = 0;

  auto operator<=>(const TimerId&) const = default;
};

class Clock {
 public:
  explicit Clock(int64_t startUnixMillis) : m_StartUnixMillis(startUnixMillis) {}

  // Seconds since the server started. Inside a timer it is the moment at which that timer was due.
  double Now() const { return m_Now; }
  int64_t UnixMillis() const;

  // Fires the timers that fall due, earliest first, and those of one moment in the order they were set.
  void Advance(double seconds);
  std::optional<double> SecondsToNextTimer() const;

 private:
  friend class TimerGroup;

  struct Timer {
    const TimerGroup* group;
    std::function<void()> action;
  };

  int64_t m_StartUnixMillis;
  double m_Now = 0;
  uint64_t m_LastSerial = 0;
  std::map<TimerId, Timer> m_Timers;
};

// Every timer belongs to a group and ends with it, so an action may capture the group's owner. An action may set and
// cancel timers, and may destroy its own group.
class TimerGroup {
 public:
  explicit TimerGroup(Clock& clock) : m_Clock(clock) {}
  TimerGroup(const TimerGroup&) = delete;
  TimerGroup& operator=(const TimerGroup&) = delete;
  ~TimerGroup() { CancelAll(); }

  TimerId After(double seconds, std::function<void()> action);
  // First fires after one period, and goes on until CancelAll.
  void Every(double seconds, std::function<void()> action);
  void Cancel(TimerId timer);
  void CancelAll();

  // 0 once the timer has fired or been cancelled.
  double SecondsLeft(TimerId timer) const;

 private:
  Clock& m_Clock;
};

}  // namespace zv::server
