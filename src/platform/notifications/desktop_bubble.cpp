#include "platform/notifications/desktop_bubble.h"

#include <libnotify/notify.h>

#include <atomic>
#include <thread>

#include "engine/assets.h"
#include "platform/credentials/keyring.h"

namespace zv {

// libnotify waits for the desktop's answer, so it gets a thread; and it is not thread-safe, so only one.
void ShowDesktopBubble(const Notification& notification) {
  static std::atomic_flag busy;
  if (!HasSessionBus() || busy.test_and_set()) return;
  const std::string icon = AssetPath("art/notify/" + notification.largeIcon + ".png");
  std::thread([notification, icon] {
    if (notify_is_initted() || notify_init("Zevaro")) {
      NotifyNotification* bubble =
          notify_notification_new(notification.title.c_str(), notification.text.c_str(), icon.c_str());
      notify_notification_show(bubble, nullptr);
      g_object_unref(bubble);
    }
    busy.clear();
  }).detach();
}

}  // namespace zv
