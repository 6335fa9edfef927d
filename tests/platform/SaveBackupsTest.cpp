// The copies in backups/: written whole, listed newest first, never written
// twice for the same text, and thinned out by the retention rule over a month.
#include "platform/SaveBackups.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/Device.h"
#include "support/ScopedTimeZone.h"

namespace verdelle {
namespace {

namespace fs = std::filesystem;
using Reason = SaveBackups::Reason;

class SaveBackupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "verdelle-backups-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    device.clock.Set(DateTime::FromCivilOrMin(2026, 3, 1, 6, 0, 0, DateTimeKind::Utc));
  }
  void TearDown() override { fs::remove_all(dir); }

  // Copies per local day, as "YYYY-MM-DD" -> reasons newest first.
  std::map<std::string, std::vector<std::string>> ByDay(const SaveBackups& b) const {
    std::map<std::string, std::vector<std::string>> days;
    for (const auto& c : b.List()) {
      const CivilTime t = c.when.ToLocalTime().Civil();
      char day[16];
      std::snprintf(day, sizeof day, "%04d-%02d-%02d", t.year, t.month, t.day);
      days[day].push_back(SaveBackups::ReasonName(c.reason));
    }
    return days;
  }

  ScopedTimeZone tz{"UTC-2"};
  TestDevice device;
  std::string dir;
  int texts = 0;
  std::string NewText() { return "{\"n\":" + std::to_string(++texts) + "}"; }
};

TEST_F(SaveBackupsTest, ACopyIsWrittenOnceAndReadBack) {
  SaveBackups b(dir);
  const std::string first = b.Make("{\"level\":3}", Reason::Start);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, "20260301-060000-01-start");
  EXPECT_EQ(b.Read(first), "{\"level\":3}");
  // The same text again is not a new copy; a copy before a repair takes it over.
  EXPECT_EQ(b.Make("{\"level\":3}", Reason::Hourly), first);
  const std::string repair = b.Make("{\"level\":3}", Reason::Repair);
  EXPECT_EQ(repair, "20260301-060000-01-repair");
  ASSERT_EQ(b.List().size(), 1u);
  // Another text in the same second comes after it.
  const std::string second = b.Make("{\"level\":4}", Reason::Import);
  EXPECT_EQ(second, "20260301-060000-02-import");
  EXPECT_EQ(b.List().front().id, second);
  // A clock set back still gives a later copy.
  device.clock.Set(DateTime::FromCivilOrMin(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(b.Make("{\"level\":5}", Reason::Start), "20260301-060000-03-start");
  // What is not a copy's name is not read, and not listed.
  std::ofstream(dir + "/backups/notes.txt") << "mine";
  std::ofstream(dir + "/backups/.partial-20260301-070000-01-hourly.json") << "{\"lev";
  EXPECT_EQ(b.List().size(), 3u);
  EXPECT_FALSE(b.Read("../verdelle.db"));
  EXPECT_FALSE(b.Read("notes"));
  // Leftovers of a killed copy go with the next one; the player's own files stay.
  b.Make("{\"level\":6}", Reason::Start);
  EXPECT_FALSE(fs::exists(dir + "/backups/.partial-20260301-070000-01-hourly.json"));
  EXPECT_TRUE(fs::exists(dir + "/backups/notes.txt"));
  EXPECT_FALSE(SaveBackups("").Enabled());
  EXPECT_TRUE(SaveBackups("").Make("{}", Reason::Start).empty());
}

TEST_F(SaveBackupsTest, RetentionOverASimulatedMonth) {
  SaveBackups b(dir);
  // 40 days of play: a start at 08:00 local, then ten hours of hourly copies;
  // an import on day 5 and a repair on day 20, at midday.
  for (int day = 1; day <= 40; ++day) {
    const DateTime morning = DateTime::FromCivilOrMin(2026, 3, 1, 6, 0, 0, DateTimeKind::Utc).AddDays(day - 1);
    device.clock.Set(morning);
    b.Make(NewText(), Reason::Start);
    for (int hour = 1; hour <= 10; ++hour) {
      device.clock.Set(morning.AddSeconds(3600.0 * hour));
      b.Make(NewText(), Reason::Hourly);
      if (hour == 4 && day == 5) b.Make(NewText(), Reason::Import);
      if (hour == 4 && day == 20) b.Make(NewText(), Reason::Repair);
    }
    const auto days = ByDay(b);
    ASSERT_EQ(days.size(), static_cast<size_t>(day)) << "day " << day << ": every day keeps a copy";
    for (const auto& [date, reasons] : days) {
      // Day 1 is 2026-03-01; the newest copy of every day is its last hourly one.
      const int d = std::stoi(date.substr(8)) + (date.substr(5, 2) == "04" ? 31 : 0);
      const int age = day - d;
      size_t expected = 1;
      if (age == 0) expected = 10;  // today's ten hourly copies (the start copy went)
      if (age == 1) expected = 10;
      if (age == 2) expected = 4;  // 24 hourly copies reach four hours into this day
      // Kept for 30 days: made at 12:00 local, so gone by the end of day 30 after.
      const bool special = (d == 5 || d == 20) && age < 30;
      if (special) expected += 1;
      if (day == 1) expected = 10;
      if (day == 2 && age == 1) expected = 10;
      EXPECT_EQ(reasons.size(), expected) << "after day " << day << ", copies of " << date;
      EXPECT_EQ(reasons.front(), "hourly") << date;
    }
  }
}

TEST_F(SaveBackupsTest, TheRuleOnItsOwn) {
  const DateTime now = DateTime::FromCivilOrMin(2026, 3, 31, 12, 0, 0, DateTimeKind::Utc);
  auto at = [&](double daysAgo, Reason r, int seq = 1) { return SaveBackups::Copy{"", now.AddDays(-daysAgo), r, seq}; };
  // Newest first.
  const std::vector<SaveBackups::Copy> copies = {
      at(0, Reason::Start),      // today's newest: kept
      at(0.01, Reason::Start),   // another of today: goes
      at(2, Reason::Repair),     // what a load could not read: kept for 30 days...
      at(2.1, Reason::Start),    // ...and the garden of that day stays beside it
      at(29, Reason::Import),    // 29 days old: kept
      at(29.6, Reason::Start),   // the day before: its newest, kept
      at(31, Reason::Repair),    // too old, and a repair copy holds no day's garden: goes
      at(31.1, Reason::Import),  // too old, but the newest garden of its day: kept
      at(31.2, Reason::Start),   // goes
  };
  EXPECT_EQ(SaveBackups::Keep(copies, now),
            (std::vector<bool>{true, false, true, true, true, true, false, true, false}));
}

}  // namespace
}  // namespace verdelle
