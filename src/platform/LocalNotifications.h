// The device's local notifications: a channel, reminders with a fire time,
// cancelling all of them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/DateTime.h"

namespace verdelle {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the platform's default level
  bool operator==(const NotificationChannel&) const = default;
};

struct ScheduledNotification {
  int id = 0;  // given by Schedule
  std::string channel;
  std::string title;
  std::string text;
  DateTime fireTime;  // local device time of the moment it was scheduled, plus the delay
  std::string smallIcon;
  std::string largeIcon;
  bool operator==(const ScheduledNotification&) const = default;
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Returns the id of the new reminder.
  virtual int Schedule(ScheduledNotification notification) = 0;
  virtual void CancelAll() = 0;
  virtual std::vector<ScheduledNotification> Pending() const = 0;
  // Called with the id of a reminder that arrives while the game runs.
  virtual void SetReceivedHandler(std::function<void(int id)> handler) = 0;
};

}  // namespace verdelle
