// The multiplier indicator of the side column, as numbers and texts: which
// factors run, the badges' places and scales, the background's width, the
// time left and the lines of its details popup.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/DateTime.h"
#include "core/GameData.h"
#include "core/TimeSpan.h"

namespace verdelle {

class MultiplierIndicator {
 public:
  // Flags and badges are indexed in the order x2, x4, x10, x50.
  static constexpr std::array<int, 4> kFactors = {2, 4, 10, 50};
  static constexpr double emptyWidth = 32;
  static constexpr double kBackgroundHeight = 35.39;
  static constexpr double kStartX = 2.3, kBadgeY = 2.6, kStepX = 5, kStepScale = 0.05;
  static constexpr double kSlideFrom = 50;  // units to the right a new badge slides in from
  static constexpr float kSlideSeconds = 1.0f;
  using Flags = std::array<bool, 4>;

  struct Badge {
    bool shown = false;
    bool slideIn = false;
    double x = 0, y = 0, scale = 1;
  };
  struct Layout {
    std::array<Badge, 4> badges;
    bool emptyShown = true;
    double backgroundWidth = emptyWidth;
    bool animateBackground = false;
  };

  static Flags Active(const GameData& data, DateTime now);
  // Until the earliest end among the running factors; none when nothing runs.
  static std::optional<TimeSpan> TimeLeft(const GameData& data, DateTime now);
  // Badges placed from the left in the order x50, x10, x4, x2, each a step
  // further and a little smaller; a factor that was not running at the last
  // refresh slides in.
  static Layout Place(const Flags& previous, const Flags& active);
  // The details popup: one line per running factor and their plain sum (the
  // production multiplier is twice that sum), and the matching time left.
  static std::string FactorLines(const Flags& active);
  static std::string DurationLines(const GameData& data, DateTime now);
  static int Sum(const Flags& active);
  static bool Any(const Flags& active);

 private:
  static std::array<DateTime, 4> Expirations(const GameData& data);
};

}  // namespace verdelle
