// Notifications for a system that schedules none: they are kept in a file, and shown only while the client runs.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/notifications/notification_center.h"

namespace zv {

// The file is first read when it is needed. What fell due before the first Poll is not shown.
std::unique_ptr<NotificationCenter> OpenNotificationSchedule(std::filesystem::path file,
                                                             std::function<void(const Notification&)> show);

}  // namespace zv
