// How the desktop stand-in for the publisher's SDK behaves: channel name,
// when videos are ready, how long a simulated video runs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace verdelle {

struct AdReadiness {
  enum class Mode { Always, Never, AfterDelay };
  Mode mode = Mode::Always;
  double delaySeconds = 0;  // AfterDelay: from the start, and again after each video of the placement

  // "always", "never" or "after:<seconds>".
  static std::optional<AdReadiness> Parse(std::string_view text);
  bool operator==(const AdReadiness&) const = default;
};

struct DesktopAdSettings {
  std::string channel;    // empty by default: no test switches
  AdReadiness readiness;  // placements without their own entry
  std::map<std::string, AdReadiness> perPlacement;
  double videoSeconds = 5.0;  // length of the simulated video
  bool moreGames = false;     // the channel offers a more-games button
  bool exitDialog = false;    // the channel supplies its own exit dialog

  // A readiness list: "always", or "after:3", or entries joined by commas,
  // each "<placement>=<readiness>" with "*" for the rest:
  // "home_dazi=never,*=after:10". On an error nothing changes and false returns.
  bool ParseReadiness(std::string_view spec);
  const AdReadiness& ReadinessOf(const std::string& placement) const;
};

}  // namespace verdelle
