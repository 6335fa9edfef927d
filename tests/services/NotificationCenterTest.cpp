// The two reminders across background, return and quit.
#include "services/NotificationCenter.h"

#include <gtest/gtest.h>

#include "core/Main.h"
#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "services/LogEvents.h"
#include "services/TimeCheatDetector.h"
#include "support/ScopedTimeZone.h"

namespace verdelle {
namespace {

// Counts what reaches the platform, on top of the stored reminders.
class CountingNotifications final : public LocalNotifications {
 public:
  void RegisterChannel(const NotificationChannel& c) override {
    channels.push_back(c);
    stored.RegisterChannel(c);
  }
  int Schedule(ScheduledNotification n) override { return stored.Schedule(std::move(n)); }
  void CancelAll() override {
    // Counted even when nothing is pending, so a test can tell a cancel call from a list that was
    // empty anyway.
    ++cancels;
    stored.CancelAll();
  }
  std::vector<ScheduledNotification> Pending() const override { return stored.Pending(); }
  // The handler is kept here and not passed on to stored, so a test can deliver a notification by
  // calling it.
  void SetReceivedHandler(std::function<void(int)> h) override { received = std::move(h); }

  StoredNotifications stored;
  std::vector<NotificationChannel> channels;
  int cancels = 0;
  std::function<void(int)> received;
};

class NotificationCenterTest : public ::testing::Test {
 protected:
  // The hooks as the app wires them.
  Main::Hooks Hooks() {
    Main::Hooks h;
    // Main runs this hook while it is being constructed, so the centre exists as soon as a test
    // has its Main.
    h.attachServices = [this] { center = std::make_unique<NotificationCenter>(platform); };
    h.reportCrystals = LogEvents::ReportCrystals;
    h.scheduleNotifications = NotificationCenter::ScheduleAll;
    h.cancelNotifications = NotificationCenter::CancellAll;
    return h;
  }

  // A zone with an offset from UTC, so a fire time given in UTC would not match the local one. It
  // is declared first and so is in place before the device is built.
  ScopedTimeZone tz{"UTC-2"};
  TestDevice device;
  TestPlatformServices services;
  CountingNotifications platform;
  // Declared after platform and therefore destroyed before it, since the centre is built on
  // platform.
  std::unique_ptr<NotificationCenter> center;
};

TEST_F(NotificationCenterTest, StartingRegistersTheChannel) {
  Main m(Hooks());
  ASSERT_EQ(platform.channels.size(), 1u);
  EXPECT_EQ(platform.channels[0], (NotificationChannel{"channel_id", "Verdelle Channel", "Generic notifications", 3}));
  // Calling an empty std::function throws, so the test stops here if no handler was registered.
  ASSERT_TRUE(platform.received);
  platform.received(4);  // only logs
}

TEST_F(NotificationCenterTest, BackgroundSchedulesBothRemindersInLocalTime) {
  Main m(Hooks());
  m.OnApplicationPause(true);
  EXPECT_TRUE(Main::data->askedForNotifications);
  const auto pending = platform.Pending();
  ASSERT_EQ(pending.size(), 2u);
  // The expected times are exact sums, which relies on the test clock standing still since the
  // pause.
  const DateTime now = device.clock.Now();
  EXPECT_EQ(pending[0].text, NotificationCenter::kOxygenText);
  EXPECT_EQ(pending[0].fireTime, now.AddDays(2));
  EXPECT_EQ(pending[1].text, NotificationCenter::kCareText);
  EXPECT_EQ(pending[1].fireTime, now.AddDays(7));
  for (const auto& n : pending) {
    EXPECT_EQ(n.title, "Verdelle");
    EXPECT_EQ(n.channel, "channel_id");
    EXPECT_EQ(n.smallIcon, "icon");
    EXPECT_EQ(n.largeIcon, "icon_1");
    EXPECT_EQ(n.fireTime.Kind(), DateTimeKind::Local);
  }
  // The crystal report goes out with the pause as well.
  const auto names = services.analytics.Names();
  EXPECT_EQ(names, (std::vector<std::string>{"hc_total", "hc_difference"}));
}

TEST_F(NotificationCenterTest, ReturningCancelsAndTheNextPauseCountsFromThen) {
  Main m(Hooks());
  m.OnApplicationPause(true);
  device.clock.Advance(TimeSpan::FromDays(1));
  m.OnApplicationPause(false);
  EXPECT_TRUE(platform.Pending().empty());
  m.OnApplicationPause(true);
  const auto pending = platform.Pending();
  ASSERT_EQ(pending.size(), 2u);
  // Two days from the second pause, which is three days after the first. A reminder left over from
  // the first pause would be a day too early.
  EXPECT_EQ(pending[0].fireTime, device.clock.Now().AddDays(2));
}

TEST_F(NotificationCenterTest, QuittingLeavesExactlyOnePair) {
  // The first pass quits directly. In the second the pause schedules a pair and the return cancels
  // it, so the quit again leaves two reminders, not four.
  for (bool pausedBefore : {false, true}) {
    device.store.DeleteAll();
    Main m(Hooks());
    if (pausedBefore) {
      m.OnApplicationPause(true);
      m.OnApplicationPause(false);
    }
    m.OnApplicationQuit();
    EXPECT_EQ(platform.Pending().size(), 2u) << pausedBefore;
    // Quitting also commits the store, so no written value is left waiting.
    EXPECT_FALSE(device.store.HasPendingChanges());
  }
}

TEST_F(NotificationCenterTest, ReturningBeforeAnyPauseCancelsNothing) {
  Main m(Hooks());
  m.OnApplicationPause(false);
  // The pending list would be empty with or without a cancel call, so the counter is checked
  // instead.
  EXPECT_EQ(platform.cancels, 0);
}

TEST_F(NotificationCenterTest, WithoutACentreNothingHappens) {
  // No Main is built here, so center stays null and both static calls have to return without one.
  NotificationCenter::ScheduleAll();
  NotificationCenter::CancellAll();
  EXPECT_TRUE(platform.Pending().empty());
}

}  // namespace
}  // namespace verdelle
