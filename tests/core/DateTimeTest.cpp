// Date-times: the calendar, the binary form, local conversions, ISO texts and saturation.
#include "core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/ScopedTimeZone.h"

namespace verdelle {
namespace {

// Checks a date-time made of a tick count from 0001-01-01 and a kind, going from civil fields to
// ticks and back, then through the binary form, zone conversions, arithmetic and ISO text. Most
// expected values come from the Civil helper, so an error in FromCivil spreads through the later
// tests; the calendar walk, which counts days by itself, is the place to look first. Tests that
// convert local times hold a ScopedTimeZone, because the result depends on the zone of the
// process.
constexpr int64_t kUtcBit = int64_t{1} << 62;
// Unsigned because bit 63 is the sign bit of int64_t. MaxTicks is below 2^62, so neither kind bit
// can collide with a valid tick count.
constexpr uint64_t kLocalBit = uint64_t{1} << 63;

// Impossible fields are reported as a non-fatal failure and replaced by the minimum, so the
// calling test goes on to its other rows.
DateTime Civil(int y, int mo, int d, int h, int mi, int s, DateTimeKind kind, int64_t fraction = 0) {
  auto t = DateTime::FromCivil(CivilTime{y, mo, d, h, mi, s, fraction}, kind);
  EXPECT_TRUE(t.has_value()) << y << "-" << mo << "-" << d;
  return t.value_or(DateTime::MinValue());
}

// Century years need divisibility by 400: 1900 is not a leap year, 2000 is. Kept separate from
// DateTime so that the walk below has its own source of truth.
bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

TEST(DateTimeTest, EveryDayOfTheCalendarRoundTrips) {
  // Walk the calendar with a plain day counter and compare both directions.
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int64_t day = 0;
  int failures = 0;
  // The failure limit is tested once a year, so a broken calendar reports at most the rest of one
  // year after the fifth failure instead of millions of lines.
  for (int y = 1; y <= 9999 && failures < 5; ++y) {
    for (int m = 1; m <= 12; ++m) {
      const int days = m == 2 && Leap(y) ? 29 : kDays[m - 1];
      // day advances together with d and is never reset, so it stays the number of days since
      // 0001-01-01 across months and years.
      for (int d = 1; d <= days; ++d, ++day) {
        const auto t = DateTime::FromCivil(CivilTime{y, m, d}, DateTimeKind::Utc);
        const CivilTime c = DateTime(day * TimeSpan::TicksPerDay, DateTimeKind::Utc).Civil();
        // The null test comes first because the tick comparison dereferences t.
        if (!t || t->Ticks() != day * TimeSpan::TicksPerDay || c.year != y || c.month != m || c.day != d) {
          ADD_FAILURE() << y << "-" << m << "-" << d << " is day " << day;
          ++failures;
        }
      }
    }
  }
  // 9999 years of 365 days plus 2424 leap days (2499 - 99 + 24).
  EXPECT_EQ(day, 3652059);  // days from 0001-01-01 to 10000-01-01
}

TEST(DateTimeTest, KnownInstantsAndTimeOfDay) {
  // 719162 days of 864000000000 ticks each.
  EXPECT_EQ(Civil(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks(), 621355968000000000);
  EXPECT_EQ(Civil(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks(), 630822816000000000);
  EXPECT_EQ(Civil(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc, 9999999).Ticks(), DateTime::MaxTicks);
  const DateTime t = Civil(2024, 2, 29, 13, 45, 30, DateTimeKind::Local, 1234567);
  const CivilTime c = t.Civil();
  EXPECT_EQ(c.year, 2024);
  EXPECT_EQ(c.month, 2);
  EXPECT_EQ(c.day, 29);
  EXPECT_EQ(c.hour, 13);
  EXPECT_EQ(c.minute, 45);
  EXPECT_EQ(c.second, 30);
  EXPECT_EQ(c.fractionTicks, 1234567);
  // The time of day goes but the kind stays; since == ignores the kind, it needs the check that
  // follows.
  EXPECT_EQ(t.Date(), Civil(2024, 2, 29, 0, 0, 0, DateTimeKind::Local));
  EXPECT_EQ(t.Date().Kind(), DateTimeKind::Local);
}

// Each row breaks one rule. 1900 and 2100 are no leap years, second 60 is refused, and 10000000
// fraction ticks would be a whole extra second.
TEST(DateTimeTest, OutOfRangeFieldsAreRejected) {
  // clang-format off
  const CivilTime bad[] = {
      {0, 1, 1},           {10000, 1, 1},       {2023, 2, 29},          {1900, 2, 29},
      {2100, 2, 29},       {2024, 4, 31},       {2024, 13, 1},          {2024, 0, 1},
      {2024, 1, 0},        {2024, 1, 1, 24},    {2024, 1, 1, 0, 60},    {2024, 1, 1, 0, 0, 60},
      {2024, 1, 1, 0, 0, 0, 10000000},          {2024, 1, 1, -1},       {2024, 1, 1, 0, 0, 0, -1},
  };
  // clang-format on
  for (const auto& c : bad)
    EXPECT_FALSE(DateTime::FromCivil(c, DateTimeKind::Utc)) << c.year << "-" << c.month << "-" << c.day;
  for (int y : {2024, 2000, 1600, 4}) EXPECT_TRUE(DateTime::FromCivil(CivilTime{y, 2, 29}, DateTimeKind::Utc)) << y;
  // The fallback is an ordinary value, so a caller cannot tell a rejected date from a real
  // 0001-01-01.
  EXPECT_EQ(DateTime::FromCivilOrMin(2023, 2, 29, 0, 0, 0, DateTimeKind::Utc), DateTime::MinValue());
}

TEST(DateTimeTest, ComparisonsIgnoreTheKind) {
  const DateTime utc(1000, DateTimeKind::Utc);
  const DateTime local(1000, DateTimeKind::Local);
  EXPECT_EQ(utc, local);
  EXPECT_LT(DateTime(999, DateTimeKind::Local), utc);
  // The difference is taken from raw ticks, 5000 - 2000, with no conversion between the kinds.
  EXPECT_EQ(DateTime(5000, DateTimeKind::Utc) - DateTime(2000, DateTimeKind::Local), TimeSpan(3000));
}

TEST(DateTimeTest, BinaryFormOfUtcAndUnspecified) {
  const DateTime utc = Civil(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc, 5);
  EXPECT_EQ(utc.ToBinary(), utc.Ticks() | kUtcBit);
  const DateTime unspecified(utc.Ticks(), DateTimeKind::Unspecified);
  // Unspecified sets neither kind bit, so its binary form is the plain tick count.
  EXPECT_EQ(unspecified.ToBinary(), utc.Ticks());
  for (const DateTime t : {utc, unspecified, DateTime::MinValue(), DateTime::MaxValue(),
                           DateTime(DateTime::MaxTicks, DateTimeKind::Utc)}) {
    const DateTime back = DateTime::FromBinary(t.ToBinary());
    EXPECT_EQ(back.Ticks(), t.Ticks());
    EXPECT_EQ(back.Kind(), t.Kind());
  }
  // Ticks beyond the maximum saturate instead of producing an impossible date.
  EXPECT_EQ(DateTime::FromBinary(kUtcBit | (DateTime::MaxTicks + 5)).Ticks(), DateTime::MaxTicks);
}

// One instant written twice: as the wall clock shows it in the zone, and in UTC.
struct LocalCase {
  const char* zone;
  DateTime local;
  DateTime utc;
};

TEST(DateTimeTest, BinaryFormOfLocalTimesHoldsTheUtcInstant) {
  using K = DateTimeKind;
  // Built before any zone is set, which works because FromCivil only stores the fields as ticks;
  // conversion happens inside the loop.
  const LocalCase cases[] = {
      {"Europe/Berlin", Civil(2024, 1, 15, 12, 0, 0, K::Local), Civil(2024, 1, 15, 11, 0, 0, K::Utc)},
      {"Europe/Berlin", Civil(2024, 7, 1, 12, 0, 0, K::Local), Civil(2024, 7, 1, 10, 0, 0, K::Utc)},
      {"Europe/Berlin", Civil(2024, 3, 31, 3, 30, 0, K::Local), Civil(2024, 3, 31, 1, 30, 0, K::Utc)},
      {"Asia/Shanghai", Civil(2024, 7, 1, 8, 0, 0, K::Local, 42), Civil(2024, 7, 1, 0, 0, 0, K::Utc, 42)},
      {"Asia/Shanghai", Civil(2024, 1, 1, 3, 0, 0, K::Local), Civil(2023, 12, 31, 19, 0, 0, K::Utc)},
  };
  for (const auto& c : cases) {
    ScopedTimeZone zone(c.zone);
    const int64_t binary = c.local.ToBinary();
    // The ticks stored are UTC, not wall time: noon in Berlin in January is kept as 11:00 plus the
    // local bit. Read back in another zone, the same number gives that zone's wall time.
    EXPECT_EQ(static_cast<uint64_t>(binary), static_cast<uint64_t>(c.utc.Ticks()) | kLocalBit)
        << c.zone << " " << c.local.ToIsoString();
    const DateTime back = DateTime::FromBinary(binary);
    EXPECT_EQ(back.Ticks(), c.local.Ticks()) << c.zone << " " << c.local.ToIsoString();
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    // Both kind bits set still mean local time.
    EXPECT_EQ(DateTime::FromBinary(binary | kUtcBit).Ticks(), c.local.Ticks());
    EXPECT_EQ(c.local.ToUniversalTime(), c.utc);
    EXPECT_EQ(c.utc.ToLocalTime(), c.local);
  }
}

TEST(DateTimeTest, LocalTimesNearTheMinimumWrapInTheBinaryForm) {
  ScopedTimeZone zone("Asia/Shanghai");
  // Three in the morning of the first day is still the previous day in UTC.
  const DateTime early = Civil(1, 1, 1, 3, 0, 0, DateTimeKind::Local);
  const int64_t binary = early.ToBinary();
  // Going back to UTC leads below tick 0, so with the local bit masked off the stored number lies
  // above MaxTicks. FromBinary has to undo this wrap rather than saturate, or 03:00 would be lost.
  EXPECT_GT(binary & ~static_cast<int64_t>(kLocalBit), DateTime::MaxTicks);
  EXPECT_EQ(DateTime::FromBinary(binary).Ticks(), early.Ticks());
  EXPECT_EQ(early.ToUniversalTime().Ticks(), 0);  // the UTC instant saturates at the minimum
}

TEST(DateTimeTest, LocalConversionsAcrossDaylightSaving) {
  ScopedTimeZone zone("Europe/Berlin");
  using K = DateTimeKind;
  // 02:30 on the last Sunday of March does not exist; it is read with the winter offset.
  EXPECT_EQ(Civil(2024, 3, 31, 2, 30, 0, K::Local).ToUniversalTime(), Civil(2024, 3, 31, 1, 30, 0, K::Utc));
  // 02:30 on the last Sunday of October happens twice; it is read as winter time.
  EXPECT_EQ(Civil(2024, 10, 27, 2, 30, 0, K::Local).ToUniversalTime(), Civil(2024, 10, 27, 1, 30, 0, K::Utc));
  // Summer time ends at 01:00 UTC that day, so 00:30 UTC is the first 02:30. Converting that back
  // gives 01:30 UTC, as checked above, so the repeated hour does not round-trip.
  EXPECT_EQ(Civil(2024, 10, 27, 0, 30, 0, K::Utc).ToLocalTime(), Civil(2024, 10, 27, 2, 30, 0, K::Local));
  // Unspecified counts as local one way and as UTC the other.
  const DateTime noon(Civil(2024, 1, 15, 12, 0, 0, K::Unspecified));
  EXPECT_EQ(noon.ToUniversalTime(), Civil(2024, 1, 15, 11, 0, 0, K::Utc));
  EXPECT_EQ(noon.ToLocalTime(), Civil(2024, 1, 15, 13, 0, 0, K::Local));
  EXPECT_EQ(noon.ToLocalTime().Kind(), K::Local);
  const DateTime utc = Civil(2024, 1, 15, 12, 0, 0, K::Utc);
  EXPECT_EQ(utc.ToUniversalTime(), utc);
  // Looked up by UTC ticks, where each instant has exactly one offset, unlike a repeated or
  // skipped local hour.
  EXPECT_EQ(DateTime::LocalOffsetAtUtc(utc.Ticks()), TimeSpan(TimeSpan::TicksPerHour));
  EXPECT_EQ(DateTime::LocalOffsetAtUtc(Civil(2024, 7, 1, 0, 0, 0, K::Utc).Ticks()),
            TimeSpan(2 * TimeSpan::TicksPerHour));
  // Conversions saturate at the ends of the calendar.
  EXPECT_EQ(DateTime(DateTime::MaxTicks, K::Utc).ToLocalTime().Ticks(), DateTime::MaxTicks);
  // Berlin is ahead of UTC, so the exact result would fall before the calendar begins.
  EXPECT_EQ(DateTime(0, K::Local).ToUniversalTime().Ticks(), 0);
}

TEST(DateTimeTest, ArithmeticSaturatesAtTheEnds) {
  const DateTime max(DateTime::MaxTicks, DateTimeKind::Utc);
  const DateTime min(0, DateTimeKind::Local);
  // The extreme spans make plain 64-bit arithmetic overflow, so limits must be applied without
  // first computing an unbounded sum.
  constexpr int64_t kBig = std::numeric_limits<int64_t>::max();
  constexpr int64_t kSmall = std::numeric_limits<int64_t>::min();
  EXPECT_EQ((max + TimeSpan(1)).Ticks(), DateTime::MaxTicks);
  EXPECT_EQ((max + TimeSpan(1)).Kind(), DateTimeKind::Utc);
  EXPECT_EQ((min - TimeSpan(1)).Ticks(), 0);
  EXPECT_EQ((min - TimeSpan(1)).Kind(), DateTimeKind::Local);
  EXPECT_EQ((min + TimeSpan(kBig)).Ticks(), DateTime::MaxTicks);
  EXPECT_EQ((max + TimeSpan(kSmall)).Ticks(), 0);
  EXPECT_EQ((max - TimeSpan(kBig)).Ticks(), 0);
  // The smallest span has no positive counterpart in int64_t, so subtraction cannot simply add the
  // negated span.
  EXPECT_EQ((min - TimeSpan(kSmall)).Ticks(), DateTime::MaxTicks);
  // Far more ticks than int64_t can hold; converting such a double directly is undefined in C++,
  // so it must be limited first.
  EXPECT_EQ(min.AddDays(1e300).Ticks(), DateTime::MaxTicks);
  EXPECT_EQ(max.AddSeconds(-std::numeric_limits<double>::infinity()).Ticks(), 0);
  // NaN fails every ordered comparison, so range checks alone may not catch it; here the maximum
  // has to stay the maximum.
  EXPECT_EQ(max.AddSeconds(std::nan("")).Ticks(), DateTime::MaxTicks);
  EXPECT_EQ((DateTime(100, DateTimeKind::Utc) + TimeSpan(-40)).Ticks(), 60);
}

struct IsoCase {
  const char* text;
  DateTime value;
  const char* written;  // the text written back, when it differs
};

TEST(DateTimeTest, IsoTextsRoundTrip) {
  // Texts with an offset become local time, so their expected values hold only in this zone:
  // 12:00-03:30 is 15:30 UTC, which is 17:30 in Berlin in July.
  ScopedTimeZone zone("Europe/Berlin");
  using K = DateTimeKind;
  const IsoCase cases[] = {
      {"2024-01-15T12:00:00Z", Civil(2024, 1, 15, 12, 0, 0, K::Utc), nullptr},
      {"2024-01-15T12:00:00", Civil(2024, 1, 15, 12, 0, 0, K::Unspecified), nullptr},
      {"2024-01-15T12:00:00.1234567Z", Civil(2024, 1, 15, 12, 0, 0, K::Utc, 1234567), nullptr},
      {"2024-01-15T12:00:00.5", Civil(2024, 1, 15, 12, 0, 0, K::Unspecified, 5000000), nullptr},
      {"2024-01-15T12:00:00.123456789Z", Civil(2024, 1, 15, 12, 0, 0, K::Utc, 1234567), "2024-01-15T12:00:00.1234567Z"},
      {"2024-01-15T12:00:00.1000000Z", Civil(2024, 1, 15, 12, 0, 0, K::Utc, 1000000), "2024-01-15T12:00:00.1Z"},
      {"2024-01-15 12:30", Civil(2024, 1, 15, 12, 30, 0, K::Unspecified), "2024-01-15T12:30:00"},
      {"2024-01-15", Civil(2024, 1, 15, 0, 0, 0, K::Unspecified), "2024-01-15T00:00:00"},
      // An offset gives the instant, kept as device-local time.
      {"2024-01-15T12:00:00+01:00", Civil(2024, 1, 15, 12, 0, 0, K::Local), nullptr},
      {"2024-01-15T12:00:00+08:00", Civil(2024, 1, 15, 5, 0, 0, K::Local), "2024-01-15T05:00:00+01:00"},
      {"2024-07-15T12:00:00-0330", Civil(2024, 7, 15, 17, 30, 0, K::Local), "2024-07-15T17:30:00+02:00"},
      {"2024-07-15T12:00:00+00", Civil(2024, 7, 15, 14, 0, 0, K::Local), "2024-07-15T14:00:00+02:00"},
      {"0001-01-01T00:00:00", DateTime::MinValue(), nullptr},
      {"9999-12-31T23:59:59.9999999Z", DateTime(DateTime::MaxTicks, K::Utc), nullptr},
  };
  for (const auto& c : cases) {
    const auto parsed = DateTime::ParseIso(c.text);
    // Fatal, because the lines below dereference the result; a failure here also skips the
    // remaining rows.
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->Ticks(), c.value.Ticks()) << c.text;
    EXPECT_EQ(parsed->Kind(), c.value.Kind()) << c.text;
    // Seven fraction digits are kept and later ones cut, not rounded: .123456789 comes back as
    // .1234567. Trailing zeros are dropped.
    EXPECT_EQ(parsed->ToIsoString(), c.written ? c.written : c.text);
  }
}

// The whole text must match, so a trailing space is enough to fail. An hour needs its minutes, and
// an offset needs two-digit hours. The two texts at the ends of the calendar have valid fields,
// but their offsets move the instant outside it.
TEST(DateTimeTest, InvalidIsoTextsAreRejected) {
  // clang-format off
  const char* bad[] = {
      "", "2024", "2024-1-15", "24-01-15", "2024/01/15", "2024-01-15T", "2024-01-15T12",
      "2024-01-15T12:00:", "2024-01-15T12:00:00.", "2024-01-15T12:00:00Zjunk", "2024-01-15T12:00:00 ",
      "2024-02-30", "2024-13-01", "2024-01-15T24:00:00", "2024-01-15T12:60:00", "2024-01-15T12:00:60",
      "2024-01-15T12:00:00+15:00", "2024-01-15T12:00:00+02:60", "2024-01-15T12:00:00+2",
      "0001-01-01T00:00:00+01:00", "9999-12-31T23:59:59-01:00", "x2024-01-15", "2024-01-15T1a:00",
  };
  // clang-format on
  for (const char* text : bad) EXPECT_FALSE(DateTime::ParseIso(text)) << text;
}

}  // namespace
}  // namespace verdelle
