/*
 * Advances the server's clock by hand and records which timers fire and when, including callbacks
 * that destroy their group or throw.
 */
#include "localserver/clock.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace zv::server {
namespace {

using testing::ElementsAre;

TEST(ServerClock, TimersKeepTheirOwnTimeWhateverTheStep) {
  for (const int steps : {1, 180}) {
    Clock clock(5000);
    TimerGroup timers(clock);
    std::vector<int64_t> fired;
    const auto note = [&] { fired.push_back(clock.UnixMillis()); };
    timers.Every(1.5, note);
    timers.After(1, [&] { timers.After(0.25, note); });
    timers.Cancel(timers.After(2, note));
    const TimerId late = timers.After(10, note);

    // One step of 3 s must give the same times as 180 of 1/60 s: 5000 + 1000 + 250 = 6250, then
    // 6500 and 8000 for the repeating timer.
    for (int step = 0; step < steps; ++step) clock.Advance(3.0 / steps);
    EXPECT_THAT(fired, ElementsAre(6250, 6500, 8000)) << steps;
    EXPECT_NEAR(timers.SecondsLeft(late), 7, 1e-6);
  }
}

TEST(ServerClock, TimerMayDestroyItsOwnGroupOrThrow) {
  Clock clock(0);
  auto doomed = std::make_unique<TimerGroup>(clock);
  TimerGroup other(clock);
  std::vector<int> fired;
  // The callback still uses its captures after its group is gone, so the clock has to keep it
  // alive until it returns.
  doomed->Every(1, [&] {
    doomed.reset();
    fired.push_back(1);
  });
  doomed->After(1, [&] { fired.push_back(2); });
  other.After(1, [] { throw std::runtime_error("a game's fault"); });
  other.After(1, [&] { fired.push_back(3); });

  clock.Advance(5);
  EXPECT_THAT(fired, ElementsAre(1, 3));
  EXPECT_FALSE(clock.SecondsToNextTimer());
}

}  // namespace
}  // namespace zv::server
