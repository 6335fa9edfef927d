// The float texts of the save document: round-trip digits, exponent form for
// large and small magnitudes, ".0" on plain integers; always '.' as the point.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/SaveDocument.h"

namespace verdelle {
namespace {

// Exponent form from 1E+15 up and from 1E-05 down; plain digits between.
constexpr int kLargeExponent = 15;
constexpr int kSmallExponent = -5;

template <typename T>
std::string RoundTripText(T v, int shortDigits, int longDigits) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  if (v == 0) return std::signbit(v) ? "-0.0" : "0.0";

  // Scientific form "[-]d.ddddde[+-]xx": correctly rounded to the digit count.
  char buf[48];  // room for 17 digits, sign, point and exponent, and a terminator
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, shortDigits - 1);
  T back{};
  std::from_chars(buf, r.ptr, back);
  if (back != v) r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, longDigits - 1);
  *r.ptr = '\0';  // atoi below reads the exponent up to a terminator

  const char* p = buf;
  const bool negative = *p == '-';
  if (negative) ++p;
  std::string digits;
  while (*p != 'e') {
    if (*p != '.') digits.push_back(*p);
    ++p;
  }
  const int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  if (negative) out.push_back('-');
  if (exponent >= kLargeExponent || exponent <= kSmallExponent) {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.push_back('.');
      out.append(digits, 1);
    }
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    const int a = std::abs(exponent);
    if (a < 10) out.push_back('0');
    out += std::to_string(a);
  } else if (exponent >= 0) {
    const size_t intDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= intDigits) {
      out += digits;
      out.append(intDigits - digits.size(), '0');
      out += ".0";
    } else {
      out.append(digits, 0, intDigits);
      out.push_back('.');
      out.append(digits, intDigits);
    }
  } else {
    out += "0.";
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
  }
  return out;
}

}  // namespace

std::string SaveDocument::DoubleText(double v) { return RoundTripText(v, 15, 17); }

std::string SaveDocument::FloatText(float v) { return RoundTripText(v, 7, 9); }

}  // namespace verdelle
