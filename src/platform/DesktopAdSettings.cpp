// Parsing of the desktop advert readiness settings.
#include "platform/DesktopAdSettings.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace verdelle {
namespace {

// Turns readiness text into settings and answers lookups by placement. ParseReadiness splits the
// list at commas, has AdReadiness::Parse read each value, and stores the results only once the
// whole list is valid.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::optional<double> ParseSeconds(std::string_view s) {
  double v = 0;
  const auto* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, v);
  // The ptr check rejects trailing text such as "3s", and isfinite is needed because from_chars
  // also accepts "inf" and "nan".
  if (ec != std::errc() || ptr != end || !std::isfinite(v) || v < 0) return std::nullopt;
  return v;
}

}  // namespace

std::optional<AdReadiness> AdReadiness::Parse(std::string_view text) {
  text = Trim(text);
  if (text == "always") return AdReadiness{Mode::Always, 0};
  if (text == "never") return AdReadiness{Mode::Never, 0};
  constexpr std::string_view kAfter = "after:";
  if (text.substr(0, kAfter.size()) == kAfter) {
    if (auto s = ParseSeconds(Trim(text.substr(kAfter.size())))) return AdReadiness{Mode::AfterDelay, *s};
  }
  return std::nullopt;
}

bool DesktopAdSettings::ParseReadiness(std::string_view spec) {
  // Without a "*" entry the current fallback stays, whereas the placement map starts empty and
  // replaces the old one entirely.
  AdReadiness rest = readiness;
  std::map<std::string, AdReadiness> own;
  bool any = false;
  while (true) {
    const size_t comma = spec.find(',');
    const std::string_view entry = Trim(spec.substr(0, comma));
    // An empty entry fails the whole list, so "always," is rejected for its trailing comma.
    if (entry.empty()) return false;
    const size_t eq = entry.find('=');
    const std::string_view name = eq == std::string_view::npos ? "*" : Trim(entry.substr(0, eq));
    const auto value = AdReadiness::Parse(eq == std::string_view::npos ? entry : entry.substr(eq + 1));
    if (!value || name.empty()) return false;
    // A bare value counts as "*", and later duplicates win: "always,*=never" ends with never.
    if (name == "*") {
      rest = *value;
    } else {
      own[std::string(name)] = *value;
    }
    any = true;
    if (comma == std::string_view::npos) break;
    spec.remove_prefix(comma + 1);
  }
  if (!any) return false;
  readiness = rest;
  perPlacement = std::move(own);
  return true;
}

const AdReadiness& DesktopAdSettings::ReadinessOf(const std::string& placement) const {
  auto it = perPlacement.find(placement);
  return it == perPlacement.end() ? readiness : it->second;
}

}  // namespace verdelle
