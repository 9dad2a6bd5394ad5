/*
 * Runs two clients one after the other on one data folder and turns the virtual device's clock
 * until a daily notification falls due. Both report into the same `shown` list, so its counts add
 * up across the restart. The first client has a block of its own, so that it is gone before the
 * second opens the stored schedule.
 */
#include <gmock/gmock.h>

#include "account/notify/mobile_notification_manager.h"
#include "engine/scene/stage.h"
#include "platform/device/virtual_device.h"
#include "platform/notifications/file_schedule.h"
#include "platform/platform.h"
#include "tests/platform/scratch.h"
#include "tools/drive/driver.h"

namespace zv {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kDay = kMinute * 60 * 24;
constexpr int64_t kHalfPastEleven = (11 * 60 + 30) * kMinute;

TEST(Reminder, ShowsEachDayAtHalfPastElevenFromTheDayAfterTheFirstStart) {
  const scratch::Folder folder;
  std::vector<Notification> shown;
  const DriverOptions options{.dataDir = folder.Path(), .adjustPlatform = [&](Platform& platform) {
                                platform.notifications = OpenNotificationSchedule(
                                    folder / "schedule.json", [&](const Notification& due) { shown.push_back(due); });
                              }};
  const auto setClock = [](Driver& game, int64_t localTime) {
    // Shifts by the gap to the wanted time, so the offset between device time and local time need
    // not be known.
    game.GetDevice().unixMillis += (localTime - MobileNotificationManager::CurrentTimeInSecond()) * 1000;
    game.Wait(1.1);
  };

  int64_t first = 0;
  {
    Driver game(options);
    // The division drops the time of day: at 10:00 on day 5 this gives day 6 at 11:30.
    first = (MobileNotificationManager::CurrentTimeInSecond() / kDay + 1) * kDay + kHalfPastEleven;
    setClock(game, first - 3);
    EXPECT_THAT(shown, testing::IsEmpty());
    game.Wait(6);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].title, "Zevaro");
    EXPECT_THAT(MobileNotificationManager::contents, testing::Contains(shown[0].text));

    const Node second = Stage::Current().Root().AddChild("second");
    second.Add<MobileNotificationManager>();
    // A second manager takes the node it was added to down with it.
    EXPECT_FALSE(second);
  }

  // Three days on: what fell due meanwhile is not shown late, and the schedule is the one that was stored.
  DriverOptions later = options;
  later.adjustPlatform = [&](Platform& platform) {
    options.adjustPlatform(platform);
    static_cast<VirtualDevice&>(*platform.device).unixMillis += 3 * kDay * 1000;
  };
  Driver game(later);
  game.Wait(2);
  EXPECT_EQ(shown.size(), 1);
  setClock(game, first + 3 * kDay);
  ASSERT_EQ(shown.size(), 2);
  // The repeat still carries the fire time of the first day, not of the day it is shown.
  EXPECT_EQ(shown[1].fireTime, first);
}

}  // namespace
}  // namespace zv
