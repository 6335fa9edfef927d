// Oxygen, crystal and duration texts.
#include "core/StringExtension.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <locale>

namespace verdelle {
namespace {

struct CurrencyCase {
  double value;
  const char* text;
};

TEST(StringExtensionTest, ToCurrencyShowsTheListedTexts) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // Below 10000 the amount is rounded to a whole number, halves away from zero, so 9999.5 gives
  // "10000" without a suffix. From 10000 on it is divided by 1000 per suffix and cut to two
  // decimals: 12345 gives 12.34k and 99999 gives 99.99k, not 100.00k. The exponent form rounds
  // instead, so 9.995e60 becomes 1.00e+061.
  const CurrencyCase cases[] = {
      {0, "0"},
      {9999.4, "9999"},
      {9999.5, "10000"},
      {9999.999, "10000"},
      {10000, "10.00k"},
      {10001, "10.00k"},
      {12345, "12.34k"},
      {99999, "99.99k"},
      {999999, "999.99k"},
      {1000000, "1.00m"},
      {2000000, "2.00m"},
      {1234567, "1.23m"},
      {1999999, "1.99m"},
      {123456789012, "123.45b"},
      {1e15, "1.00q"},
      {1e18, "1.00Q"},
      {9.99e56, "999.00X"},
      // Every suffix in turn.
      {1e9, "1.00b"},
      {1e12, "1.00t"},
      {1e21, "1.00u"},
      {1e24, "1.00U"},
      {1e27, "1.00p"},
      {1e30, "1.00P"},
      {1e36, "1.00S"},
      {1e42, "1.00R"},
      {1e48, "1.00C"},
      {1e51, "1.00x"},
      {1e54, "1.00X"},
      // 1e33 / 1000^10 lands just below 1000; the 15-digit rounding then carries it to 1000.00.
      {1e33, "1000.00P"},
      // 19 divisions: the exponent form of the amount itself.
      {1e57, "1.00e+057"},
      {1.23456e100, "1.23e+100"},
      {9.995e60, "1.00e+061"},
      {std::numeric_limits<double>::max(), "1.80e+308"},
      // Small and negative amounts take the whole-number branch, however large.
      {0.4, "0"},
      {0.5, "1"},
      {2.5, "3"},
      {-1, "-1"},
      {-2.5, "-3"},
      {-12345678, "-12345678"},
      {-1e20, "-100000000000000000000"},
      {-0.4, "0"},
      {-0.0, "0"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringExtension::ToCurrency(c.value), c.text) << c.value;
}

// A number format with a decimal comma and grouping, as some players' devices have.
struct CommaFormat : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with the value 3, not the digit, which means groups of three digits.
  std::string do_grouping() const override { return "\3"; }
};

TEST(StringExtensionTest, ToCurrencyIgnoresTheLocale) {
  // The locale takes over the new facet and deletes it, so there is no delete here.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaFormat));
  // The C library's locale too, where one with a decimal comma is installed.
  const std::string previousC = std::setlocale(LC_ALL, nullptr);
  // Stops at the first locale that is installed. If none is, the C locale stays as it was and only
  // the C++ one is tested.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE"})
    if (std::setlocale(LC_ALL, name)) break;
  EXPECT_EQ(StringExtension::ToCurrency(12345), "12.34k");
  EXPECT_EQ(StringExtension::ToCurrency(-12345678), "-12345678");
  EXPECT_EQ(StringExtension::ToCurrency(1e57), "1.00e+057");
  // Both locales apply to the whole process, so they are put back for the tests that follow.
  std::setlocale(LC_ALL, previousC.c_str());
  std::locale::global(previous);
}

struct SpanCase {
  TimeSpan span;
  const char* text;
};

constexpr TimeSpan Span(int days, int hours, int minutes, int seconds) {
  // Days are widened to 64 bits first, so the products are not computed in int. Parts may be
  // negative or exceed their usual range, such as 25 hours.
  return TimeSpan(((static_cast<int64_t>(days) * 24 + hours) * 60 + minutes) * TimeSpan::TicksPerMinute +
                  static_cast<int64_t>(seconds) * TimeSpan::TicksPerSecond);
}

TEST(StringExtensionTest, CountdownDropsDaysAndPadsComponents) {
  // Each part carries its own sign, and a part of zero has none. One tick less than a second still
  // shows zero, because fractions are cut off.
  const SpanCase cases[] = {
      {Span(0, 0, 0, 0), "00:00:00"},
      {Span(1, 2, 3, 4), "02:03:04"},
      {Span(0, 25, 0, 0), "01:00:00"},
      {Span(0, 23, 59, 59), "23:59:59"},
      {Span(0, 0, 0, -5), "00:00:-05"},
      {Span(0, -1, -2, -3), "-01:-02:-03"},
      {TimeSpan(TimeSpan::TicksPerSecond - 1), "00:00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(StringExtension::CountdownText(c.span), c.text) << c.span.Ticks();
}

TEST(StringExtensionTest, ShortDurationComparesTotalsStrictly) {
  // A unit is used only when the total is greater than one of it. Exactly one day therefore falls
  // to the hours form, whose hour and minute parts are both 0, while one second more gives "1天
  // 0时".
  const SpanCase cases[] = {
      {Span(1, 5, 10, 0), "1天 5时"},    {Span(3, 0, 0, 0), "3天 0时"},   {Span(1, 0, 0, 0), "0时 0分"},
      {Span(1, 0, 0, 1), "1天 0时"},     {Span(0, 1, 30, 0), "1时 30分"}, {Span(0, 1, 0, 0), "0分 0秒"},
      {Span(0, 0, 59, 59), "59分 59秒"}, {Span(0, 0, 1, 0), "0秒"},       {Span(0, 0, 1, 1), "1分 1秒"},
      {Span(0, 0, 0, 59), "59秒"},       {Span(0, 0, 0, 0), "0秒"},       {Span(0, 0, 0, -5), "-5秒"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StringExtension::ShortDurationText(c.span), c.text) << c.span.Ticks();
    // The line form is the same text with a line break added.
    EXPECT_EQ(StringExtension::ShortDurationLine(c.span), std::string(c.text) + "\n") << c.span.Ticks();
  }
}

TEST(StringExtensionTest, CrystalsArePlainWholeNumbers) {
  EXPECT_EQ(StringExtension::CrystalText(0), "0");
  EXPECT_EQ(StringExtension::CrystalText(1250), "1250");
  EXPECT_EQ(StringExtension::CrystalText(-30), "-30");
  // A half goes up to 13; rounding to the even neighbour would give 12.
  EXPECT_EQ(StringExtension::CrystalText(12.5f), "13");
  EXPECT_EQ(StringExtension::CrystalText(12.4), "12");
  // All seven digits are shown, with no exponent and no grouping.
  EXPECT_EQ(StringExtension::CrystalText(1234567.0f), "1234567");
}

}  // namespace
}  // namespace verdelle
