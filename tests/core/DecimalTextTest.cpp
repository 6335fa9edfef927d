// The two-step rounding of fixed and exponent texts, and the Format specifiers built on it.
#include "core/DecimalText.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/Format.h"

namespace verdelle {
namespace {

// Checks number texts that are rounded twice, first to 15 significant digits and then to the
// requested decimals, with halves going away from zero. The tables pair a double with its exact
// text, for fixed and for exponent form. The Format test then covers the specifiers, along with
// padding, braces and plain arguments.
struct FixedCase {
  double value;
  int decimals;
  const char* text;
};

// 1.005 is stored slightly below its written value; 15 digits restore 1.00500000000000, and the
// second step gives 1.01. Rounding once from the binary value would give 1.00.
TEST(DecimalTextTest, FixedRoundsTo15DigitsThenHalfAwayFromZero) {
  const FixedCase cases[] = {
      {0.995, 2, "1.00"},  // the binary value is just below 0.995
      {1.005, 2, "1.01"},
      {0.125, 2, "0.13"},  // an exact half rounds away from zero
      {-0.125, 2, "-0.13"},
      {2.5, 0, "3"},
      {3.5, 0, "4"},
      {-2.5, 0, "-3"},
      {0.49999999999999994, 0, "1"},  // 15 digits: 0.500000000000000
      {0.4999999999999, 0, "0"},
      {1234.5, 2, "1234.50"},
      {0, 3, "0.000"},
      {-0.0, 0, "0"},
      {-0.001, 2, "0.00"},  // no negative zero
      {0.004, 2, "0.00"},
      {0.005, 2, "0.01"},
      {0.0000001, 2, "0.00"},
      {9.9999999999999999, 1, "10.0"},
      {999.9999999999999, 2, "1000.00"},
      {123456789012345678.0, 0, "123456789012346000"},  // digits past the 15th are zeros
      {1e20, 1, "100000000000000000000.0"},
      {1.0 / 3.0, 20, "0.33333333333333300000"},
      {std::numeric_limits<double>::quiet_NaN(), 2, "NaN"},
      {std::numeric_limits<double>::infinity(), 2, "Infinity"},
      {-std::numeric_limits<double>::infinity(), 0, "-Infinity"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecimalText::Fixed(c.value, c.decimals), c.text) << c.value << " F" << c.decimals;
}

// 9.995e60 rounds to 10.00, so the mantissa becomes 1.00 and the exponent rises to 61.
TEST(DecimalTextTest, ExponentKeepsThreeExponentDigitsAndCarries) {
  const FixedCase cases[] = {
      {1e57, 2, "1.00e+057"},     {1.2345e57, 2, "1.23e+057"},
      {1.235e57, 2, "1.24e+057"}, {9.995e60, 2, "1.00e+061"},
      {9.994e60, 2, "9.99e+060"}, {1.5e-7, 2, "1.50e-007"},
      {-4.5e300, 1, "-4.5e+300"}, {0, 2, "0.00e+000"},
      {123, 0, "1e+002"},         {std::numeric_limits<double>::max(), 2, "1.80e+308"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecimalText::Exponent(c.value, c.decimals), c.text) << c.value << " e" << c.decimals;
  EXPECT_EQ(DecimalText::Exponent(1e57, 2, 'E'), "1.00E+057");
}

TEST(FormatTest, NumberSpecifiers) {
  // D2 pads the digits and leaves the sign outside the count, so -5 becomes -05.
  EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 1, 2, -5), "01:02:-05");
  EXPECT_EQ(Format("{0:F2}", 0.995), "1.00");
  EXPECT_EQ(Format("{0:F0}", 12.5f), "13");
  EXPECT_EQ(Format("{0:F}", 1.0), "1.00");
  EXPECT_EQ(Format("{0:F1}", 7), "7.0");
  // 2^53 + 1 has no exact double, so integers must not pass through one.
  EXPECT_EQ(Format("{0:F0}", int64_t{9007199254740993}), "9007199254740993");
  EXPECT_EQ(Format("{0:e2}", 1e57), "1.00e+057");
  EXPECT_EQ(Format("{0:E2}", 25), "2.50E+001");
  EXPECT_EQ(Format("{0}", 0.1), "0.1");
  EXPECT_EQ(Format("{0}|{1}", "a", true), "a|True");
  // Doubled braces print a single brace, and an index without an argument prints nothing.
  EXPECT_EQ(Format("{{{0}}} {5}", 3), "{3} ");
}

}  // namespace
}  // namespace verdelle
