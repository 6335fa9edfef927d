// Date-time ranges: ordering, UTC ends, overlap, length, comparison and text.
#include "core/DateTimeRange.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "support/ScopedTimeZone.h"

namespace verdelle {
namespace {

// Builds ranges on a few fixed days of 2024 and checks how they combine, convert, compare and
// print. At makes one end and Utc a whole range, so a table row needs little more than its hours.
// The fixture sets the Berlin zone before each test body, because the UTC ends, length and
// containment of local ranges depend on the zone of the process. DateTime's == looks at ticks
// alone, so a kind that matters is checked separately.
DateTime At(int h, int m = 0, DateTimeKind kind = DateTimeKind::Utc, int day = 15, int month = 1) {
  return DateTime::FromCivilOrMin(2024, month, day, h, m, 0, kind);
}

DateTimeRange Utc(int h1, int m1, int h2, int m2) { return DateTimeRange(At(h1, m1), At(h2, m2)); }

class DateTimeRangeTest : public ::testing::Test {
 protected:
  // Switches the zone in mid-test while zone_ is still held, so checks that rely on Berlin must
  // come before the call.
  static void UseZone(const char* tz) { ScopedTimeZone::Set(tz); }
  ScopedTimeZone zone_{"Europe/Berlin"};
};

TEST_F(DateTimeRangeTest, IntersectionOfOverlappingTouchingAndDisjointRanges) {
  const struct {
    DateTimeRange a, b;
    // Empty when the ranges share no moment; ranges that only touch give a range of zero length
    // instead.
    std::optional<DateTimeRange> expected;
  } cases[] = {
      {Utc(10, 0, 12, 0), Utc(11, 0, 13, 0), Utc(11, 0, 12, 0)},
      {Utc(11, 0, 13, 0), Utc(10, 0, 12, 0), Utc(11, 0, 12, 0)},
      {Utc(10, 0, 11, 0), Utc(11, 0, 12, 0), Utc(11, 0, 11, 0)},
      {Utc(10, 0, 11, 0), Utc(11, 30, 12, 0), std::nullopt},
      {Utc(11, 30, 12, 0), Utc(10, 0, 11, 0), std::nullopt},
      {Utc(10, 0, 14, 0), Utc(11, 0, 12, 0), Utc(11, 0, 12, 0)},
      {Utc(10, 0, 14, 0), Utc(10, 0, 14, 0), Utc(10, 0, 14, 0)},
      {DateTimeRange::Empty, Utc(10, 0, 11, 0), Utc(10, 0, 11, 0)},
  };
  for (const auto& c : cases) {
    // The overlap runs from the later start to the earlier end: 10:00-12:00 with 11:00-13:00 gives
    // 11:00-12:00. Empty spans the whole calendar, so crossing it with 10:00-11:00 gives
    // 10:00-11:00 back.
    EXPECT_EQ(c.a.Intersection(c.b), c.expected) << c.a.ToString() << " & " << c.b.ToString();
    // Has to agree with Intersection in every row, so a single shared moment already counts as
    // intersecting.
    EXPECT_EQ(c.a.Intersects(c.b), c.expected.has_value()) << c.a.ToString() << " & " << c.b.ToString();
  }
  EXPECT_DOUBLE_EQ(Utc(10, 0, 12, 0).Intersection(Utc(11, 0, 13, 0))->TotalHours(), 1.0);
  EXPECT_DOUBLE_EQ(Utc(10, 0, 11, 0).Intersection(Utc(11, 0, 12, 0))->TotalSeconds(), 0.0);
}

TEST_F(DateTimeRangeTest, EndsComeInEitherOrder) {
  const DateTimeRange forward(At(10), At(12));
  const DateTimeRange swapped(At(12), At(10));
  EXPECT_EQ(swapped, forward);
  EXPECT_EQ(swapped.Start(), At(10));
  EXPECT_EQ(swapped.End(), At(12));
  EXPECT_EQ(DateTimeRange(At(10), At(10)).TotalSeconds(), 0.0);
}

TEST_F(DateTimeRangeTest, UtcEndsKeepTheMinimumAndMaximum) {
  // Berlin is one hour ahead in winter: local noon is 11:00 UTC.
  const DateTimeRange local(At(12, 0, DateTimeKind::Local), At(14, 0, DateTimeKind::Unspecified));
  EXPECT_EQ(local.UtcStart(), At(11));
  EXPECT_EQ(local.UtcStart().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(local.UtcEnd(), At(13));
  EXPECT_EQ(Utc(10, 0, 11, 0).UtcStart(), At(10));
  // Converted, the maximum would move an hour back here; it stays.
  const DateTimeRange open(At(12, 0, DateTimeKind::Local), DateTime::MaxValue());
  EXPECT_EQ(open.UtcEnd().Ticks(), DateTime::MaxTicks);
  // West of Greenwich the minimum would move forward; it stays.
  UseZone("America/New_York");
  const DateTimeRange since(DateTime::MinValue(), At(12, 0, DateTimeKind::Local));
  EXPECT_EQ(since.UtcStart().Ticks(), 0);
  // New York is five hours behind UTC in January, so local noon is 17:00 UTC.
  EXPECT_EQ(since.UtcEnd(), At(17));
  EXPECT_EQ(DateTimeRange::Empty.Start(), DateTime::MinValue());
  EXPECT_EQ(DateTimeRange::Empty.End(), DateTime::MaxValue());
  // A tick is 100 nanoseconds, hence the division by ten million to get seconds.
  EXPECT_DOUBLE_EQ(DateTimeRange::Empty.TotalSeconds(), DateTime::MaxTicks / 1e7);
}

TEST_F(DateTimeRangeTest, LengthIsMeasuredInUtc) {
  // The night the clocks go forward: six local hours are five real ones.
  const DateTimeRange night(At(0, 0, DateTimeKind::Local, 31, 3), At(6, 0, DateTimeKind::Local, 31, 3));
  // Midnight is still UTC+1, 23:00 UTC on the 30th, while 06:00 is already UTC+2, 04:00 UTC on the
  // 31st.
  EXPECT_DOUBLE_EQ(night.TotalHours(), 5.0);
  EXPECT_DOUBLE_EQ(night.TotalSeconds(), 5.0 * 3600);
}

TEST_F(DateTimeRangeTest, ContainsComparesByKind) {
  const DateTimeRange local(At(12, 0, DateTimeKind::Local), At(14, 0, DateTimeKind::Local));
  const struct {
    DateTime time;
    bool inside;
  } cases[] = {
      {At(11, 30), true},  // UTC against 11:00-13:00 UTC
      {At(13, 30), false},
      {At(11), true},  // ends are inclusive
      {At(13), true},
      {At(13, 30, DateTimeKind::Local), true},  // other kinds against the ends as given
      {At(13, 30, DateTimeKind::Unspecified), true},
      {At(11, 30, DateTimeKind::Local), false},
      {At(14, 0, DateTimeKind::Unspecified), true},
  };
  // The same clock reading can differ by kind: 13:30 UTC lies after the 13:00 UTC end, but 13:30
  // local lies before the 14:00 end as given.
  for (const auto& c : cases) EXPECT_EQ(local.Contains(c.time), c.inside) << c.time.ToIsoString();
}

TEST_F(DateTimeRangeTest, IntersectsCatchesARangeInsideTheOther) {
  EXPECT_TRUE(Utc(11, 0, 12, 0).Intersects(Utc(10, 0, 13, 0)));
  EXPECT_TRUE(Utc(10, 0, 13, 0).Intersects(Utc(11, 0, 12, 0)));
  EXPECT_FALSE(Utc(10, 0, 11, 0).Intersects(Utc(12, 0, 13, 0)));
}

TEST_F(DateTimeRangeTest, EqualityLooksAtTicksOnly) {
  const DateTimeRange utc = Utc(10, 0, 12, 0);
  // Same ticks with another kind; nothing is converted before comparing.
  const DateTimeRange unspecified(At(10, 0, DateTimeKind::Unspecified), At(12, 0, DateTimeKind::Unspecified));
  EXPECT_EQ(utc, unspecified);
  EXPECT_NE(utc, Utc(10, 0, 12, 1));
  EXPECT_TRUE(utc.Equals(unspecified));
  EXPECT_FALSE(utc.Equals(std::nullopt));
  const std::optional<DateTimeRange> none;
  EXPECT_EQ(none, std::optional<DateTimeRange>());
  EXPECT_NE(none, std::optional<DateTimeRange>(utc));
}

TEST_F(DateTimeRangeTest, HashOfTheTickSum) {
  // The sum here is just MaxTicks, 0x2BCA2875F4373FFF. Its two 32-bit halves combined by xor give
  // 0xDFFD178A, which is -537061494 as a signed int.
  EXPECT_EQ(DateTimeRange::Empty.GetHashCode(), -537061494);
  EXPECT_EQ(Utc(10, 0, 12, 0).GetHashCode(), DateTimeRange(At(12), At(10)).GetHashCode());
  std::unordered_set<DateTimeRange> set{Utc(10, 0, 12, 0), Utc(12, 0, 10, 0), Utc(11, 0, 12, 0)};
  // The first two entries are the same range with its ends swapped, so the set keeps one of them.
  EXPECT_EQ(set.size(), 2u);
}

// A result of 0 does not imply equality: 11:00-12:00 compares as 0 with 10:00-11:00, although ==
// tells them apart.
TEST_F(DateTimeRangeTest, CompareToUsesTheOtherEnd) {
  const DateTimeRange a = Utc(10, 0, 11, 0);
  EXPECT_EQ(a.CompareTo(std::nullopt), 1);
  EXPECT_EQ(a.CompareTo(Utc(10, 0, 11, 0)), 0);
  EXPECT_EQ(a.CompareTo(Utc(12, 0, 13, 0)), -1);
  EXPECT_EQ(Utc(12, 0, 13, 0).CompareTo(a), 1);
  // Touching ranges: this start equals the other's end.
  EXPECT_EQ(Utc(11, 0, 12, 0).CompareTo(a), 0);
}

TEST_F(DateTimeRangeTest, TextJoinsInvariantDateTimes) {
  const DateTimeRange r(At(10) + TimeSpan(1234), At(12, 5, DateTimeKind::Local));
  // The 1234 extra ticks are a fraction of a second and are dropped; the local end is printed as
  // given, not as 11:05 UTC.
  EXPECT_EQ(r.ToString(), "2024-01-15 10:00:00 - 2024-01-15 12:05:00");
  EXPECT_EQ(r.ToString(" → "), "2024-01-15 10:00:00 → 2024-01-15 12:05:00");
  // The maximum ends in .9999999 seconds, which is cut off rather than rounded up.
  EXPECT_EQ(DateTimeRange::Empty.ToString(), "0001-01-01 00:00:00 - 9999-12-31 23:59:59");
}

}  // namespace
}  // namespace verdelle
