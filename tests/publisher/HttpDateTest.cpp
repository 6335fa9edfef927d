// The three HTTP date forms, and everything that is not one of them.
#include "publisher/HttpDate.h"

#include <gtest/gtest.h>

namespace verdelle {
namespace {

// Checks HttpDate::Parse against accepted, two-digit-year and refused texts, with this helper
// building the expected UTC times. Parse takes the current year as an argument, which keeps the
// results independent of the machine's clock. An accepted text yields a UTC DateTime, and anything
// else yields an empty result, which is why the tests assert the result before they dereference
// it.
DateTime Utc(int y, int mo, int d, int h, int mi, int s) {
  return DateTime::FromCivilOrMin(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

TEST(HttpDateTest, AcceptsTheThreeForms) {
  struct Case {
    const char* text;
    DateTime expected;
  };
  // Spaces and tabs around the text are dropped, and second 60 is read as 59. In the third form a
  // one-digit day may be padded with a space or a zero.
  const Case cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", Utc(1994, 11, 6, 8, 49, 37)},
      {"Sunday, 06-Nov-94 08:49:37 GMT", Utc(1994, 11, 6, 8, 49, 37)},
      {"Sun Nov  6 08:49:37 1994", Utc(1994, 11, 6, 8, 49, 37)},
      {"Sun Nov 06 08:49:37 1994", Utc(1994, 11, 6, 8, 49, 37)},
      {"Mon, 15 Jan 2024 12:00:00 GMT", Utc(2024, 1, 15, 12, 0, 0)},
      {"  Thu, 29 Feb 2024 23:59:59 GMT\t", Utc(2024, 2, 29, 23, 59, 59)},
      {"Sat, 31 Dec 2016 23:59:60 GMT", Utc(2016, 12, 31, 23, 59, 59)},  // leap second
      {"Monday, 01-Jan-01 00:00:00 GMT", Utc(2001, 1, 1, 0, 0, 0)},
      {"Fri, 31 Dec 9999 23:59:59 GMT", Utc(9999, 12, 31, 23, 59, 59)},
  };
  for (const auto& c : cases) {
    // The current year matters for the two-digit form: 94 becomes 1994 because 2094 would be 70
    // years ahead, and 01 becomes 2001.
    const auto got = HttpDate::Parse(c.text, 2024);
    ASSERT_TRUE(got) << c.text;
    EXPECT_EQ(got->Ticks(), c.expected.Ticks()) << c.text;
    EXPECT_EQ(got->Kind(), DateTimeKind::Utc) << c.text;
  }
}

TEST(HttpDateTest, TwoDigitYearsNeverLieMoreThanFiftyYearsAhead) {
  struct Case {
    const char* text;
    int currentYear;
    int year;
  };
  // The weekday has to fit the resolved year. The same 06-Nov-94 is a Sunday in 1994 but a
  // Saturday in 2094, the year it gets when the current year is 2090.
  const Case cases[] = {
      {"Sunday, 06-Nov-94 08:49:37 GMT", 2024, 1994},   {"Wednesday, 06-Nov-24 08:49:37 GMT", 2024, 2024},
      {"Monday, 06-Nov-73 08:49:37 GMT", 2024, 2073},    // 49 years ahead
      {"Saturday, 06-Nov-76 08:49:37 GMT", 2024, 1976},  // 52 years ahead would be too far
      {"Saturday, 06-Nov-94 08:49:37 GMT", 2090, 2094},
  };
  for (const auto& c : cases) {
    const auto got = HttpDate::Parse(c.text, c.currentYear);
    ASSERT_TRUE(got) << c.text;
    EXPECT_EQ(got->Civil().year, c.year) << c.text;
  }
}

TEST(HttpDateTest, RefusesEverythingElse) {
  // Some entries sit right next to an accepted text: second 61 where 60 passes, a trailing newline
  // where a tab passes, and a one-digit day after a single space where two spaces pass.
  const char* cases[] = {
      "",
      "GMT",
      "Sun, 06 Nov 1994 08:49:37 UTC",  // GMT only
      "Sun, 06 Nov 1994 08:49:37 +0000",
      "Sun, 06 Nov 1994 08:49:37",
      "Sun, 06 Nov 1994 08:49:37 GMT extra",
      "Mon, 06 Nov 1994 08:49:37 GMT",  // the weekday does not match
      "sun, 06 nov 1994 08:49:37 GMT",  // names are case-sensitive
      "Sun, 6 Nov 1994 08:49:37 GMT",
      "Sun, 06 Nov 94 08:49:37 GMT",
      "Sun,06 Nov 1994 08:49:37 GMT",
      "Sun, 31 Nov 1994 08:49:37 GMT",
      "Sun, 00 Nov 1994 08:49:37 GMT",
      "Sun, 06 Nov 1994 24:00:00 GMT",
      "Sun, 06 Nov 1994 08:60:00 GMT",
      "Sun, 06 Nov 1994 08:49:61 GMT",
      "Sun, 06 Nov 1994 8:49:37 GMT",
      "Sat, 01 Jan 0000 00:00:00 GMT",
      "Sun, 06 Nox 1994 08:49:37 GMT",
      "Sun, 06-Nov-94 08:49:37 GMT",  // short day name in the RFC 850 form
      "Sunday, 06-Nov-1994 08:49:37 GMT",
      "Sunday, 06 Nov 1994 08:49:37 GMT",
      "Sun Nov  6 08:49:37 1994 GMT",
      "Sun Nov 6 08:49:37 1994",
      "Sun Nov  6 08:49:37 94",
      "1994-11-06T08:49:37Z",
      "Sun, 06 Nov 1994 08:49:37 GMT\n",
      "Sun, 06 Nov 1994 08:49:37 G\0MT",
  };
  for (const char* c : cases) EXPECT_FALSE(HttpDate::Parse(c, 2024)) << c;
}

}  // namespace
}  // namespace verdelle
