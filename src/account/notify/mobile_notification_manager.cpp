/*
 * Schedules a repeating reminder on the first start and then keeps the notification center
 * informed of the time. OnStart consults a stored preference, so later starts skip the scheduling
 * but still run the clock loop. CreateNotifycation does the scheduling: it clears what was there,
 * registers the channel anew and sends one notification with a fire time and a repeat interval.
 */
#include "account/notify/mobile_notification_manager.h"

#include "core/config/config.h"
#include "engine/scene/stage.h"
#include "platform/platform.h"

namespace zv {
namespace {

constexpr const char* kChannel = "Zevaro";
constexpr int64_t kMinute = 60;
constexpr int64_t kDay = kMinute * 60 * 24;
constexpr int64_t kTimeOfDay = (11 * 60 + 30) * kMinute;
constexpr uint32_t kRed = 0xFF0000;

NotificationCenter& Center() { return *Platform::Current().notifications; }

// The loop has no end of its own and runs as a sequence on the component's owner.
Sequence TellTime() {
  for (;;) {
    Center().Poll(MobileNotificationManager::CurrentTimeInSecond());
    co_await UnscaledSeconds(1);
  }
}

}  // namespace

void MobileNotificationManager::OnCreate() {
  // The first component created stays; a later one destroys its own node and leaves Instance
  // alone.
  if (Instance) return Owner().Destroy();
  Instance = Handle(this);
}

void MobileNotificationManager::OnStart() {
  if (!Prefs().Has("create_time_noti")) {
    Prefs().SetInt("create_time_noti", 1);
    CreateNotifycation(1);
  }
  Owner().Start(TellTime());
}

void MobileNotificationManager::CreateNotifycation(int dayRepeatInterval) {
  // The order matters: cancelling also deletes the channel, so it has to be registered again
  // before anything is sent to it.
  CancelAllScheduledNotifications();
  RegisterChannel();
  // Integer division drops the time of day, and adding one moves on to the next day. At second
  // 200000 this gives 3 * 86400 = 259200, and 11:30 adds 41400.
  const int64_t tomorrow = (CurrentTimeInSecond() / kDay + 1) * kDay;
  CreateNotification(contents[RandomInt(0, contents.size())], tomorrow + kTimeOfDay, dayRepeatInterval * kDay);
}

int MobileNotificationManager::CurrentTimeInSecond() { return Config.CurrentTimeInSecond(); }

void MobileNotificationManager::CancelAllScheduledNotifications() {
  Center().CancelAllScheduled();
  Center().DeleteChannel(kChannel);
}

void MobileNotificationManager::RegisterChannel() {
  Center().RegisterChannel({.id = kChannel,
                            .name = "someID",
                            .description = "Generic notifications",
                            .enableLights = true,
                            .enableVibration = true,
                            .publicOnLockScreen = true});
}

void MobileNotificationManager::CreateNotification(std::string_view content, int64_t fireTime, int64_t repeatSeconds) {
  Center().Send({.title = "Zevaro",
                 .text = std::string(content),
                 .color = kRed,
                 .smallIcon = "small_icon",
                 .largeIcon = "large_icon",
                 .bigText = true,
                 .fireTime = fireTime,
                 .repeatSeconds = repeatSeconds},
                kChannel);
}

}  // namespace zv
