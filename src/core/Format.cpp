// Composite formatting.
#include "core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/DecimalText.h"

namespace verdelle {

// Expands a template with numbered holes into text. FormatArgs scans the template once, splits
// each hole into an index and a specifier, and lets the chosen argument append itself according to
// its kind. Fixed and exponent specifiers go through AppendReal to DecimalText, while other reals
// end up in ShortestText. There std::to_chars without a precision picks the shortest round-trip
// digits, and non-finite values are caught first because it would spell them differently.
std::string ShortestText(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

namespace {

// The digits after the specifier letter ("F2" -> 2), or nullopt when absent.
std::optional<int> Precision(std::string_view spec) {
  int n = 0;
  bool any = false;
  // Dropping the letter needs a non-empty specifier, which the callers check beforehand.
  for (char c : spec.substr(1)) {
    // One stray character discards the whole number, so "F2x" falls back to the default precision.
    if (c < '0' || c > '9') return std::nullopt;
    // Capping at each step keeps a long run of digits from overflowing: "F1000" passes through 1,
    // 10, 99 and 99.
    n = std::min(n * 10 + (c - '0'), 99);
    any = true;
  }
  return any ? std::optional<int>(n) : std::nullopt;
}

// "F<n>" and "E<n>"/"e<n>" of a number; false when the specifier is not one of them.
bool AppendReal(std::string& out, double v, std::string_view spec) {
  if (spec.empty()) return false;
  const char letter = spec[0];
  if (letter == 'F' || letter == 'f') {
    out += DecimalText::Fixed(v, Precision(spec).value_or(2));
    return true;
  }
  if (letter == 'E' || letter == 'e') {
    // The letter doubles as the exponent marker, so its case carries over into the text.
    out += DecimalText::Exponent(v, Precision(spec).value_or(6), letter);
    return true;
  }
  return false;
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view spec) const {
  switch (kind_) {
    case Kind::Int: {
      if (!spec.empty() && (spec[0] == 'F' || spec[0] == 'f')) {
        // Whole numbers keep every digit; only the zero decimals are added.
        out += std::to_string(i_);
        if (const int n = Precision(spec).value_or(2); n > 0) {
          out.push_back('.');
          out.append(static_cast<size_t>(n), '0');
        }
        break;
      }
      // Only the exponent forms can match here, since F was handled above.
      if (AppendReal(out, static_cast<double>(i_), spec)) break;
      int width = 0;
      if (!spec.empty() && (spec[0] == 'D' || spec[0] == 'd')) {
        for (char c : spec.substr(1))
          if (c >= '0' && c <= '9') width = width * 10 + (c - '0');
      }
      const bool negative = i_ < 0;
      // Negating as unsigned also works for the lowest 64-bit integer, which has no positive
      // counterpart.
      const uint64_t mag = negative ? 0 - static_cast<uint64_t>(i_) : static_cast<uint64_t>(i_);
      std::string digits = std::to_string(mag);
      if (negative) out.push_back('-');
      // Zeros go between sign and digits and the sign is not counted in the width: -5 with D3
      // gives "-005".
      for (int k = static_cast<int>(digits.size()); k < width; ++k) out.push_back('0');
      out += digits;
      break;
    }
    case Kind::Real:
      if (!AppendReal(out, d_, spec)) out += ShortestText(d_);
      break;
    // Text ignores any specifier.
    case Kind::Text: out += s_; break;
  }
}

std::string FormatArgs(std::string_view f, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(f.size() + 16);
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (c == '{') {
      // Tested before looking for a hole, so "{{0}}" comes out as "{0}" instead of an argument.
      if (i + 1 < f.size() && f[i + 1] == '{') {
        out.push_back('{');
        ++i;
        continue;
      }
      const size_t close = f.find('}', i);
      // An unclosed brace ends the scan, and the remainder is copied as written.
      if (close == std::string_view::npos) {
        out.append(f.substr(i));
        break;
      }
      std::string_view hole = f.substr(i + 1, close - i - 1);
      std::string_view spec;
      if (auto colon = hole.find(':'); colon != std::string_view::npos) {
        spec = hole.substr(colon + 1);
        hole = hole.substr(0, colon);
      }
      size_t index = 0;
      auto [p, ec] = std::from_chars(hole.data(), hole.data() + hole.size(), index);
      // The index must fill the whole hole and be in range; otherwise the hole leaves nothing in
      // the output.
      if (ec == std::errc() && p == hole.data() + hole.size() && index < args.size()) {
        args[index].AppendTo(out, spec);
      }
      i = close;
    } else if (c == '}' && i + 1 < f.size() && f[i + 1] == '}') {
      out.push_back('}');
      ++i;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace verdelle
