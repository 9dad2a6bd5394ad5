#include "platform/notifications/desktop_bubble.h"

#include <libnotify/notify.h>

#include <atomic>
#include <thread>

#include "engine/assets.h"
#include "engine/shared_library.h"
#include "platform/credentials/keyring.h"

namespace zv {
namespace {

// Opened by the first bubble's thread, and GObject through it.
struct NotifyLibrary {
  SharedLibrary library{"libnotify.so.4"};
  decltype(&notify_is_initted) isInitted = ZV_FIND(library, notify_is_initted);
  decltype(&notify_init) init = ZV_FIND(library, notify_init);
  decltype(&notify_notification_new) notificationNew = ZV_FIND(library, notify_notification_new);
  decltype(&notify_notification_show) notificationShow = ZV_FIND(library, notify_notification_show);
  decltype(&g_object_unref) objectUnref = ZV_FIND(library, g_object_unref);
};

}  // namespace

// libnotify waits for the desktop's answer, so it gets a thread; and it is not thread-safe, so only one.
void ShowDesktopBubble(const Notification& notification) {
  static std::atomic_flag busy;
  if (!HasSessionBus() || busy.test_and_set()) return;
  const std::string icon = AssetPath("art/notify/" + notification.largeIcon + ".png");
  std::thread([notification, icon] {
    const NotifyLibrary& notify = Opened<NotifyLibrary>();
    if (notify.library.IsComplete() && (notify.isInitted() || notify.init("Zevaro"))) {
      NotifyNotification* bubble =
          notify.notificationNew(notification.title.c_str(), notification.text.c_str(), icon.c_str());
      notify.notificationShow(bubble, nullptr);
      notify.objectUnref(bubble);
    }
    busy.clear();
  }).detach();
}

}  // namespace zv
