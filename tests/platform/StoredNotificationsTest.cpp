// Reminders kept in the key-value store, and their listing for the save tool.
#include "platform/StoredNotifications.h"

#include <gtest/gtest.h>

#include "platform/Device.h"
#include "support/ScopedTimeZone.h"

namespace verdelle {
namespace {

// Schedules reminders against the test device's clock and reads them back, both as parsed entries
// and as listing text. The notifications object keeps its whole state in the device's store, so
// the tests can check that store for unsaved changes or put a damaged document into it. Each read
// sees the store's current content.
class StoredNotificationsTest : public ::testing::Test {
 protected:
  // POSIX zone strings count westwards, so "UTC-8" is eight hours ahead of UTC, shown as +08:00 in
  // the listing.
  ScopedTimeZone tz{"UTC-8"};
  TestDevice device;
  StoredNotifications notifications;

  ScheduledNotification Reminder(const char* title, int days) {
    ScheduledNotification n;
    n.channel = "channel_id";
    n.title = title;
    n.text = "text";
    n.fireTime = device.clock.Now().AddDays(days);
    n.smallIcon = "icon";
    n.largeIcon = "icon_1";
    return n;
  }
};

TEST_F(StoredNotificationsTest, ScheduledRemindersAreCommittedToTheStoreAndCancelledTogether) {
  const int a = notifications.Schedule(Reminder("later", 7));
  const int b = notifications.Schedule(Reminder("sooner", 2));
  EXPECT_NE(a, b);
  // Schedule saves by itself; the caller need not.
  EXPECT_FALSE(device.store.HasPendingChanges()) << "a game killed in the background keeps its reminders";

  const auto pending = notifications.Pending();
  ASSERT_EQ(pending.size(), 2u);
  // Scheduled second but due first: the list is ordered by fire time, not by id.
  EXPECT_EQ(pending[0].title, "sooner");
  EXPECT_EQ(pending[0].id, b);
  EXPECT_EQ(pending[0].fireTime, device.clock.Now().AddDays(2));
  EXPECT_EQ(pending[0].fireTime.Kind(), DateTimeKind::Local);
  EXPECT_EQ(pending[1].largeIcon, "icon_1");

  notifications.CancelAll();
  EXPECT_TRUE(notifications.Pending().empty());
  // The id counter survives CancelAll, although the list is emptied.
  EXPECT_GT(notifications.Schedule(Reminder("again", 2)), b) << "ids are not reused";
}

TEST_F(StoredNotificationsTest, ListingShowsLocalFireTimesEarliestFirst) {
  EXPECT_EQ(StoredNotifications::Listing(device.store), "no pending reminders\n");
  // Scheduled in the reverse of firing order, so id 2 must come out ahead of id 1.
  notifications.Schedule(Reminder("Care", 7));
  notifications.Schedule(Reminder("Oxygen", 2));
  // 12:00 UTC is 20:00 at UTC+8.
  EXPECT_EQ(StoredNotifications::Listing(device.store),
            "2\t2024-01-17T20:00:00+08:00\tchannel_id\tOxygen\ttext\ticons icon, icon_1\n"
            "1\t2024-01-22T20:00:00+08:00\tchannel_id\tCare\ttext\ticons icon, icon_1\n");
}

TEST_F(StoredNotificationsTest, ChannelsAreRegisteredOnce) {
  const NotificationChannel ch{"channel_id", "Verdelle Channel", "Generic notifications", 3};
  notifications.RegisterChannel(ch);
  notifications.RegisterChannel(ch);
  // Registering an identical channel again leaves a single entry.
  EXPECT_EQ(notifications.Channels(), std::vector<NotificationChannel>{ch});
}

TEST_F(StoredNotificationsTest, ADamagedDocumentReadsAsWhatCanBeRecovered) {
  struct Case {
    const char* text;
    size_t pending;
  };
  // In the last row only the first entry counts: the others have a text id, are no object, or
  // carry a time that does not parse. The fields missing from the first entry do not disqualify
  // it.
  const Case cases[] = {
      {"not json", 0},
      {"[]", 0},
      {R"({"pending":"none"})", 0},
      {R"({"pending":[{"id":1,"fireTime":"2024-01-17T20:00:00+08:00","title":"ok"},{"id":"x"},7,)"
       R"({"id":2,"fireTime":"yesterday"}]})",
       1},
  };
  for (const auto& c : cases) {
    device.store.SetString(StoredNotifications::kStoreKey, c.text);
    EXPECT_EQ(notifications.Pending().size(), c.pending) << c.text;
    // Scheduling on top of a damaged document must keep what was recovered: the last row goes from
    // 1 to 2, the others from 0 to 1.
    notifications.Schedule(Reminder("new", 2));
    EXPECT_EQ(notifications.Pending().size(), c.pending + 1) << c.text;
  }
}

}  // namespace
}  // namespace verdelle
