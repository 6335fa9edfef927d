// When the bird comes and where it lands: one interval of
// Flying_Bonus_Freq seconds after the last restart, on a random floor.
#pragma once

#include <cstdint>
#include <optional>

#include "core/DateTime.h"
#include "core/TimeSpan.h"

namespace verdelle {

struct ZarnJsonData_Defaults;

class FlyingBonusSchedule {
 public:
  // Where the bird appears and lands, in the floors' moving frame.
  static constexpr float kStartX = -10.0f;
  static constexpr float kDepth = -1.0f;
  // Floor f's landing line is f × spacing + this, in the game's own layout
  // (0.77 above a shelf board standing at −4).
  static constexpr float kLineOffset = -3.23f;
  static constexpr float kMinHeight = 2.2f, kMaxHeight = 5.2f;
  static constexpr float kLandingHalfWidth = 2.2f;

  // The first bird comes no sooner than one interval after `nowUtc`.
  explicit FlyingBonusSchedule(DateTime nowUtc) : lastTimeDropped(nowUtc) {}

  bool isActive = false;
  TimeSpan timeSpan;
  DateTime lastTimeDropped;  // UTC

  // Flying_Bonus_Freq seconds between birds; none at all when it is 0 or less.
  void UpdateValues(const ZarnJsonData_Defaults& defaults);
  // Whether a bird is due in this frame (the floors and the video are asked after).
  bool Due(DateTime nowUtc, const ZarnJsonData_Defaults& defaults, bool birdExists, int32_t level) const;
  void Restart(DateTime nowUtc) { lastTimeDropped = nowUtc; }

  struct Drop {
    int32_t floor = 0;
    float startY = 0;    // the line plus the height it flies in at
    float landingY = 0;  // the floor's landing line
    float landingX = 0;
  };
  // Floor, height and landing x from Device::random(); none without a floor.
  // `firstLine` is floor 0's landing line.
  static std::optional<Drop> PlanDrop(int32_t floors, float floorSpacing, float firstLine = kLineOffset);
};

}  // namespace verdelle
