// The system clock's conversion: times far past 2262 and before 1970 saturate, never wrap.
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <tuple>

namespace verdelle {
namespace {

TEST(ClockTest, SystemTimesSaturateInsteadOfWrapping) {
  struct Row {
    int64_t seconds, nanoseconds;
    int year, month, day;
  } rows[] = {
      {0, 0, 1970, 1, 1},
      {1705320000, 0, 2024, 1, 15},
      // Past the last nanosecond count that fits 64 bits (2262-04-11).
      {9300000000, 0, 2264, 9, 14},
      {13569465600, 0, 2400, 1, 1},
      {253402300799, 999999999, 9999, 12, 31},
      {253402300800, 0, 9999, 12, 31},
      {std::numeric_limits<int64_t>::max(), 0, 9999, 12, 31},
      {-62135596800, 0, 1, 1, 1},
      {std::numeric_limits<int64_t>::min(), 0, 1, 1, 1},
  };
  for (const Row& r : rows) {
    const DateTime t = SystemClock::FromUnix(r.seconds, r.nanoseconds);
    const CivilTime c = t.Civil();
    EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
    EXPECT_EQ((std::tuple{c.year, c.month, c.day}), (std::tuple{r.year, r.month, r.day})) << r.seconds;
  }
  EXPECT_EQ(SystemClock::FromUnix(std::numeric_limits<int64_t>::max(), 0).Ticks(), DateTime::MaxTicks);
  // Reminders a week ahead of the last day stay on it.
  EXPECT_EQ(SystemClock::FromUnix(253402300000, 0).AddDays(7).Ticks(), DateTime::MaxTicks);
  EXPECT_GT(SystemClock().UtcNow(), SystemClock::FromUnix(1705320000, 0));
}

}  // namespace
}  // namespace verdelle
