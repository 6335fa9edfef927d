// The twelve looks of a plant row's action button, which also decide what a press does.
#pragma once

#include <cstdint>

namespace verdelle {

enum class UpgradeButtonState : int32_t {
  PlantFree = 0,
  PlantBuyAvailable = 1,
  PlantBuyNotAvailable = 2,
  AccelerateFree = 3,
  AccelerateAvailable = 4,
  AccelerateNotAvailable = 5,
  UpgradeAvailable = 6,
  UpgradeNotAvailable = 7,
  WatchToUnlockAvailable = 8,
  WatchToUnlockNotAvailable = 9,
  RequireLevel = 10,
  MaxLevel = 11,
};

}  // namespace verdelle
