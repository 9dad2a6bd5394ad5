// Schedules the daily reminder, once for each installation.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/node.h"

namespace zv {

class MobileNotificationManager : public Component {
 public:
  // CreateNotifycation draws one of these at random for each schedule. Keep the count equal to the
  // number of texts, since missing ones would become empty strings.
  static constexpr std::array<std::string_view, 4> contents{"Vào Zevaro ngay nhận quà liền tay",
                                                            "Bạn có 1 nhiệm vụ mới", "Bạn được tặng Vàng trong game",
                                                            "Bạn nhận được xu trong game"};

  static inline Handle<MobileNotificationManager> Instance;

  // From tomorrow on, at 11:30 on the device's clock.
  static void CreateNotifycation(int dayRepeatInterval);
  static int CurrentTimeInSecond();
  // Deletes the channel too, so call RegisterChannel before the next CreateNotification.
  static void CancelAllScheduledNotifications();
  static void RegisterChannel();
  // The fire time is in seconds, on the same clock as CurrentTimeInSecond.
  static void CreateNotification(std::string_view content, int64_t fireTime, int64_t repeatSeconds);

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace zv
