/*
 * Keeps channels and scheduled notifications as JSON in one file, loaded at first use and saved
 * after a change. Poll compares how often each notification was due at the last call and is due
 * now, and shows those whose count grew. Firing removes nothing: entries stay until
 * CancelAllScheduled.
 */
#include "platform/notifications/file_schedule.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "platform/files/atomic_file.h"

namespace zv {

// The JSON library finds these functions by the type's namespace, so they cannot stand in the
// unnamed one. Reading throws if a field is absent, so a name added here makes files written
// before it load as empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, title, text, color, smallIcon, largeIcon, bigText, fireTime,
                                   repeatSeconds)

namespace {

struct Scheduled {
  std::string channel;
  Notification notification;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Scheduled, channel, notification)

// A desktop has no use for a channel's settings; a channel only has to exist.
struct Schedule {
  std::set<std::string> channels;
  std::vector<Scheduled> scheduled;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Schedule, channels, scheduled)

int64_t TimesDue(const Notification& notification, int64_t now) {
  // With fireTime 100 and repeatSeconds 60 the count is 0 at 99, 1 at 100, 2 at 219 and 3 at 220.
  // A negative fireTime is never due.
  if (notification.fireTime < 0 || now < notification.fireTime) return 0;
  return notification.repeatSeconds > 0 ? (now - notification.fireTime) / notification.repeatSeconds + 1 : 1;
}

class FileSchedule final : public NotificationCenter {
 public:
  FileSchedule(std::filesystem::path file, std::function<void(const Notification&)> show)
      : m_File(std::move(file)), m_Show(std::move(show)) {}

  void RegisterChannel(const NotificationChannel& channel) override {
    if (Loaded().channels.insert(channel.id).second) Save();
  }

  void DeleteChannel(std::string_view id) override {
    if (Loaded().channels.erase(std::string(id)) > 0) Save();
  }

  void Send(const Notification& notification, std::string_view channelId) override {
    Loaded().scheduled.push_back({std::string(channelId), notification});
    Save();
  }

  void CancelAllScheduled() override {
    if (!std::exchange(Loaded().scheduled, {}).empty()) Save();
  }

  void Poll(int64_t now) override {
    const std::optional<int64_t> before = std::exchange(m_LastPoll, now);
    if (!before) return;
    // m_Show must not call back into Send or CancelAllScheduled, which would change the list under
    // this loop.
    for (const auto& [channel, notification] : Loaded().scheduled) {
      // Several repeats between two polls show once. A clock set back shows nothing until a firing
      // time is passed again.
      const bool fellDue = TimesDue(notification, now) > TimesDue(notification, *before);
      // Deleting a channel only mutes its notifications; registering it again brings them back.
      if (fellDue && Loaded().channels.contains(channel)) m_Show(notification);
    }
  }

 private:
  Schedule& Loaded() {
    if (m_Schedule) return *m_Schedule;
    try {
      return m_Schedule.emplace(nlohmann::json::parse(ReadFile(m_File).value_or("")).get<Schedule>());
    } catch (const nlohmann::json::exception&) {
      // Text that does not parse, or lacks a field, gives an empty schedule, and the next Save
      // replaces the file with it.
      return m_Schedule.emplace(Schedule{});
    }
  }

  void Save() { WriteFileAtomically(m_File, nlohmann::json(Loaded()).dump(2), DiskFlush::kLater); }

  std::filesystem::path m_File;
  std::function<void(const Notification&)> m_Show;
  std::optional<Schedule> m_Schedule;
  std::optional<int64_t> m_LastPoll;
};

}  // namespace

std::unique_ptr<NotificationCenter> OpenNotificationSchedule(std::filesystem::path file,
                                                             std::function<void(const Notification&)> show) {
  return std::make_unique<FileSchedule>(std::move(file), std::move(show));
}

}  // namespace zv
