// Fixed-point and exponent texts of 64-bit floats, rounded the way the game's labels show them.
#pragma once

#include <string>

namespace verdelle {

// Both forms first round the value to 15 significant digits (correctly, from
// its exact binary value) and then round that decimal half away from zero, so
// 0.995 with two decimals is 1.00. The text never depends on the locale: '.'
// decimal point, no grouping, no negative zero.
class DecimalText {
 public:
  // "F<decimals>": 1234.5 with 2 decimals is "1234.50".
  static std::string Fixed(double value, int decimals);
  // "e<decimals>": one digit, the decimals, the exponent with a sign and at
  // least three digits; 1e57 with 2 decimals is "1.00e+057".
  static std::string Exponent(double value, int decimals, char marker = 'e');
  // "NaN", "Infinity", "-Infinity", or empty for a finite value.
  static std::string NonFinite(double value);
};

}  // namespace verdelle
