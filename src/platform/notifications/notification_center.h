// Local notifications that repeat on a schedule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

struct NotificationChannel {
  static constexpr int kDefaultImportance = 3;

  std::string id;
  std::string name;
  std::string description;
  int importance = kDefaultImportance;
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  bool publicOnLockScreen = false;
};

// Times are seconds from 1970 on the device's local clock.
struct Notification {
  std::string title;
  std::string text;
  uint32_t color = 0;  // 0xRRGGBB
  std::string smallIcon;
  std::string largeIcon;
  bool bigText = false;
  int64_t fireTime = 0;
  int64_t repeatSeconds = 0;  // 0: once
};

// No call blocks. This base is the device that shows none.
class NotificationCenter {
 public:
  virtual ~NotificationCenter() = default;

  virtual void RegisterChannel(const NotificationChannel& /*channel*/) {}
  virtual void DeleteChannel(std::string_view /*id*/) {}
  virtual void Send(const Notification& /*notification*/, std::string_view /*channelId*/) {}
  virtual void CancelAllScheduled() {}
  // For a back end with no system service behind it: tells it the time, about once a second.
  virtual void Poll(int64_t /*now*/) {}
};

}  // namespace zv
