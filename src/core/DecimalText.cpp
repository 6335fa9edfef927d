// The two-step decimal rounding behind every number the player reads.
#include "core/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace verdelle {
namespace {

// Turns a double into fixed-point or exponent text by working on decimal digits rather than
// scaling the binary value. Fixed and Exponent first divert non-finite input, then Round15 yields
// sign, digits and exponent, and Keep cuts the digits to the wanted length, carrying through
// Increment. The two differ in how they take a carry that adds a digit: Fixed lets the integer
// part grow, Exponent raises the power of ten.
constexpr int kSignificant = 15;

// value = 0 or ±d0.d1…d14 × 10^exponent.
struct Digits {
  bool negative = false;
  std::string digits;  // kSignificant decimal digits
  // Power of ten of the first digit: 1234.5 is stored as "123450000000000" with exponent 3.
  int exponent = 0;
};

// Needs a finite value, because the parsing below relies on an 'e' in the text.
Digits Round15(double value) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, kSignificant - 1);
  const std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
  Digits d;
  size_t pos = 0;
  if (text[pos] == '-') {
    d.negative = true;
    ++pos;
  }
  const size_t e = text.find('e');
  for (size_t i = pos; i < e; ++i)
    if (text[i] != '.') d.digits.push_back(text[i]);
  size_t expPos = e + 1;
  // std::from_chars accepts a minus sign but not a plus, and would leave the exponent at 0.
  if (text[expPos] == '+') ++expPos;
  std::from_chars(text.data() + expPos, text.data() + text.size(), d.exponent);
  return d;
}

// Adds one to a string of decimal digits; returns true when it grew a digit.
bool Increment(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  // Reached when every digit was 9 ("999" becomes "1000") or the string was empty, which becomes
  // "1".
  digits.insert(digits.begin(), '1');
  return true;
}

// The first `keep` digits, rounded half away from zero at the next one.
std::string Keep(const std::string& digits, int keep, bool& grew) {
  grew = false;
  // The first digit lies at least two places below the last kept one, so the value rounds to zero:
  // 0.0004 with two decimals gives keep = -1.
  if (keep < 0) return {};
  std::string kept = digits.substr(0, static_cast<size_t>(std::min(keep, kSignificant)));
  kept.resize(static_cast<size_t>(keep), '0');
  // With keep = 0 the first digit alone decides: 0.005 with two decimals becomes "1", later padded
  // to 0.01.
  if (keep < kSignificant && digits[static_cast<size_t>(keep)] >= '5') grew = Increment(kept);
  return kept;
}

bool AllZero(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; });
}

}  // namespace

std::string DecimalText::NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return {};
}

std::string DecimalText::Fixed(double value, int decimals) {
  if (!std::isfinite(value)) return NonFinite(value);
  decimals = std::clamp(decimals, 0, 99);
  const Digits d = Round15(value);
  bool grew = false;
  // Digits kept: every one whose weight is at least 10^-decimals.
  std::string scaled = Keep(d.digits, d.exponent + decimals + 1, grew);
  // Guarantees a digit before the point: 0.05 with two decimals arrives as "5" and becomes "005",
  // hence "0.05".
  if (scaled.size() < static_cast<size_t>(decimals) + 1)
    scaled.insert(scaled.begin(), static_cast<size_t>(decimals) + 1 - scaled.size(), '0');
  std::string out;
  // The sign is decided after rounding, so -0.001 with two decimals reads "0.00".
  if (d.negative && !AllZero(scaled)) out.push_back('-');
  const size_t intLen = scaled.size() - static_cast<size_t>(decimals);
  out.append(scaled, 0, intLen);
  if (decimals > 0) {
    out.push_back('.');
    out.append(scaled, intLen, std::string::npos);
  }
  return out;
}

std::string DecimalText::Exponent(double value, int decimals, char marker) {
  if (!std::isfinite(value)) return NonFinite(value);
  decimals = std::clamp(decimals, 0, 99);
  const Digits d = Round15(value);
  const bool zero = AllZero(d.digits);
  bool grew = false;
  std::string mantissa = Keep(d.digits, decimals + 1, grew);
  int exponent = zero ? 0 : d.exponent;
  // A carry out of the top leaves one digit too many: 9.995 with two decimals gives "1000", cut to
  // "100" with the exponent raised to 1.
  if (grew) {
    mantissa.pop_back();
    ++exponent;
  }
  std::string out;
  if (d.negative && !zero) out.push_back('-');
  out.push_back(mantissa[0]);
  if (decimals > 0) {
    out.push_back('.');
    out.append(mantissa, 1, std::string::npos);
  }
  out.push_back(marker);
  out.push_back(exponent < 0 ? '-' : '+');
  std::string expDigits = std::to_string(std::abs(exponent));
  if (expDigits.size() < 3) expDigits.insert(expDigits.begin(), 3 - expDigits.size(), '0');
  out += expDigits;
  return out;
}

}  // namespace verdelle
