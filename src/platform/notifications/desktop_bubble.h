// Shows a notification on the desktop, through libnotify.
#pragma once

#include "platform/notifications/notification_center.h"

namespace zv {

// Returns at once. Where no notification service runs, nothing shows.
void ShowDesktopBubble(const Notification& notification);

}  // namespace zv
