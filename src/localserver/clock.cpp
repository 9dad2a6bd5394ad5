/*
 * Runs timers from one map, sorted by due time and then by serial, which all groups share. Groups
 * add timers and erase their own, while Advance takes them from the front and moves the time to
 * the moment each was due.
 */
#include "localserver/clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "localserver/guarded.h"

namespace zv::server {
namespace {

// Sixty steps of 1/60 s must reach a timer of one second although their sum falls a hair short.
constexpr double kRoundingSlack = 1e-7;

}  // namespace

int64_t Clock::UnixMillis() const { return m_StartUnixMillis + std::llround(m_Now * kMillisPerSecond); }

void Clock::Advance(double seconds) {
  const double end = m_Now + seconds;
  while (!m_Timers.empty() && m_Timers.begin()->first.due <= end + kRoundingSlack) {
    // Taken out of the map before it runs, so its action stays alive even if it cancels its whole
    // group.
    const auto timer = m_Timers.extract(m_Timers.begin());
    m_Now = std::max(m_Now, timer.key().due);
    Guarded("timer", timer.mapped().action);
  }
  // The slack may have fired a timer due just after the end, and the time must not go back.
  m_Now = std::max(m_Now, end);
}

std::optional<double> Clock::SecondsToNextTimer() const {
  if (m_Timers.empty()) return std::nullopt;
  return m_Timers.begin()->first.due - m_Now;
}

TimerId TimerGroup::After(double seconds, std::function<void()> action) {
  const TimerId timer{m_Clock.m_Now + std::max(0.0, seconds), ++m_Clock.m_LastSerial};
  m_Clock.m_Timers.emplace(timer, Clock::Timer{this, std::move(action)});
  return timer;
}

void TimerGroup::Every(double seconds, std::function<void()> action) {
  // Counted from the moment the last one was due, so periods do not drift: 0.5 s fires at 0.5, 1.0
  // and 1.5 even within one long Advance.
  After(seconds, [this, seconds, action = std::move(action)] {
    // Set again first, so that the action can cancel it.
    Every(seconds, action);
    action();
  });
}

void TimerGroup::Cancel(TimerId timer) { m_Clock.m_Timers.erase(timer); }

void TimerGroup::CancelAll() {
  std::erase_if(m_Clock.m_Timers, [this](const auto& timer) { return timer.second.group == this; });
}

double TimerGroup::SecondsLeft(TimerId timer) const {
  return m_Clock.m_Timers.contains(timer) ? timer.due - m_Clock.m_Now : 0;
}

}  // namespace zv::server
