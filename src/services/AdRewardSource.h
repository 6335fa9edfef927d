// The rewards a rewarded video can pay for, and their placement names.
#pragma once

#include <cstdint>
#include <string>

namespace verdelle {

enum class AdRewardSource : int32_t {
  OfflineEarnings = 0,
  PlantAccelerate = 1,
  PlantUpgrade10 = 2,
  ReloadBoosters = 3,
  LevelUp = 4,
  FlyingBonus = 5,
  FreeCrystal = 6,
  UnlockBg = 7,
  UnlockShelf = 8,
  UnlockColor = 9,
  UnlockPattern = 10,
  UnlockDecorations = 11,
  FreeTimeJump = 12,
  FreeMultiplier = 13,
  Customization = 14,
  SpecialEvent = 15,
};

// The placement of a source; empty for Customization, SpecialEvent and any
// value outside the list (passed on unchanged all the same).
std::string PlacementName(AdRewardSource source);

}  // namespace verdelle
