// Conversions of configuration values: the forms a document or an A/B
// variant may give for a boolean, an integer, a float or a text field.
#include "services/ConfigValue.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/Format.h"
#include "core/RoundHalfEven.h"

namespace verdelle {
namespace {

// Converts JSON values to the field types of the configuration, answering nullopt when a value
// does not fit instead of throwing or guessing. Text is trimmed and must then match completely, so
// trailing characters make it invalid. Trim returns a view into the JSON value's own string, which
// must outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

using Json = ConfigValue::Json;

std::optional<bool> ConfigValue::ToBool(const Json& v) {
  if (v.is_boolean()) return v.get<bool>();
  // Numbers count by value, but the text "1" is refused, since only the two words are accepted
  // below.
  if (v.is_number()) return v.get<double>() != 0.0;
  if (v.is_string()) {
    const std::string_view s = Trim(v.get_ref<const std::string&>());
    if (EqualsIgnoreCase(s, "true")) return true;
    if (EqualsIgnoreCase(s, "false")) return false;
  }
  return std::nullopt;
}

std::optional<int32_t> ConfigValue::ToInt(const Json& v) {
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  // The library counts unsigned values as integers too, so they are kept out here and compared in
  // their own type below.
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    const int64_t i = v.get<int64_t>();
    if (i < kMin || i > kMax) return std::nullopt;
    return static_cast<int32_t>(i);
  }
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(kMax)) return std::nullopt;
    return static_cast<int32_t>(u);
  }
  if (v.is_number_float()) {
    // Rounded before the range check: 2.5 gives 2, 3.5 gives 4, and 2147483647.4 still fits.
    const double r = RoundHalfEven(v.get<double>());
    if (!std::isfinite(r) || r < kMin || r > kMax) return std::nullopt;
    return static_cast<int32_t>(r);
  }
  if (v.is_string()) {
    std::string_view s = Trim(v.get_ref<const std::string&>());
    // std::from_chars does not accept a leading plus sign.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int32_t out = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Text is not rounded as real numbers are: "12.5" stops at the point and is refused.
    if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return out;
  }
  return std::nullopt;
}

std::optional<float> ConfigValue::ToFloat(const Json& v) {
  double d = 0;
  if (v.is_number()) {
    d = v.get<double>();
  } else if (v.is_string()) {
    std::string_view s = Trim(v.get_ref<const std::string&>());
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // Narrowing can lose the range: 1e39 is a finite double but too large for a float, hence the
  // check after the cast.
  const float f = static_cast<float>(d);
  // A price scale that is not finite would make every booster unpayable.
  if (!std::isfinite(f)) return std::nullopt;
  return f;
}

// Any scalar becomes text; null clears the string.
std::optional<std::optional<std::string>> ConfigValue::ToText(const Json& v) {
  // The outer optional says the conversion worked, the inner one that the text is absent; a plain
  // nullopt would mean failure.
  if (v.is_null()) return std::optional<std::string>();
  if (v.is_string()) return std::optional<std::string>(v.get<std::string>());
  if (v.is_boolean()) return std::optional<std::string>(v.get<bool>() ? "true" : "false");
  // Must come before the general number case, which would match reals as well.
  if (v.is_number_float()) return std::optional<std::string>(ShortestText(v.get<double>()));
  if (v.is_number()) return std::optional<std::string>(v.dump());
  // Objects and arrays end here.
  return std::nullopt;
}

}  // namespace verdelle
