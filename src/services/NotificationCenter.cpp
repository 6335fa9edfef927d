// Scheduling and cancelling the reminders.
#include "services/NotificationCenter.h"

#include "core/Main.h"
#include "core/MyLog.h"
#include "platform/Device.h"
#include "platform/PlatformServices.h"

namespace verdelle {
namespace {

// Builds two reminders and hands them to the platform's notifications, two and seven days ahead of
// the device clock. The static scheduling and cancelling calls work through the live instance and
// do nothing without one, so the centre must be constructed first. ScheduleAll sets
// askedForNotifications in Main::data, and CancellAll tests that flag before it cancels.
ScheduledNotification Reminder(const char* text, int days) {
  ScheduledNotification n;
  n.channel = NotificationCenter::kChannelId;
  n.title = NotificationCenter::kTitle;
  n.text = text;
  n.fireTime = Device::clock().Now().AddDays(days);
  n.smallIcon = "icon";
  n.largeIcon = "icon_1";
  return n;
}

}  // namespace

NotificationCenter::NotificationCenter() : NotificationCenter(PlatformServices::notifications()) {}

NotificationCenter::NotificationCenter(LocalNotifications& platform) : platform_(platform) {
  instance_ = this;
  platform_.RegisterChannel(Channel());
  platform_.SetReceivedHandler(&NotificationCenter::OnNotificationReceived);
}

NotificationCenter::~NotificationCenter() {
  // A newer centre may have taken over the instance and the handler; destroying the older one must
  // then leave both alone.
  if (instance_ != this) return;
  platform_.SetReceivedHandler(nullptr);
  instance_ = nullptr;
}

NotificationChannel NotificationCenter::Channel() {
  return NotificationChannel{kChannelId, "Verdelle Channel", "Generic notifications", 3};
}

void NotificationCenter::ScheduleAll() {
  if (!instance_) return;
  if (Main::data) Main::data->askedForNotifications = true;
  instance_->platform_.Schedule(Reminder(kOxygenText, kOxygenDays));
  instance_->platform_.Schedule(Reminder(kCareText, kCareDays));
}

void NotificationCenter::CancellAll() {
  if (!instance_ || !Main::data || !Main::data->askedForNotifications) return;
  instance_->platform_.CancelAll();
}

void NotificationCenter::OnNotificationReceived(int id) { MyLog::Log(Format("Notification received : {0}\n", id)); }

}  // namespace verdelle
