// The two reminders scheduled while the game is in the background or closed,
// and cancelled when it comes back.
#pragma once

#include "platform/LocalNotifications.h"

namespace verdelle {

class NotificationCenter {
 public:
  static constexpr const char* kChannelId = "channel_id";
  static constexpr const char* kTitle = "Verdelle";
  static constexpr const char* kOxygenText =
      "Your plants generated a lot of oxygen while you were away! Come back to claim it!";
  static constexpr const char* kCareText = "Your plants are starting to die without your care... come back quick!";
  static constexpr int kOxygenDays = 2;
  static constexpr int kCareDays = 7;

  // Created by the start-up object; registers the channel on the platform's
  // notifications (PlatformServices' by default).
  NotificationCenter();
  explicit NotificationCenter(LocalNotifications& platform);
  ~NotificationCenter();
  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  static NotificationCenter* Instance() { return instance_; }
  static NotificationChannel Channel();

  // Marks that reminders were asked for, then schedules both, oxygen first.
  static void ScheduleAll();
  // Cancels every pending reminder, once any were ever scheduled.
  static void CancellAll();
  static void AskForNotification() {}
  static void OnNotificationReceived(int id);

 private:
  static inline NotificationCenter* instance_ = nullptr;
  LocalNotifications& platform_;
};

}  // namespace verdelle
