// The states of a world entry on the map, in the order a world passes them.
#pragma once

#include <cstdint>

namespace verdelle {

enum class WorldState : int32_t {
  LockedAll = 0,
  LockedUnknown = 1,
  LockedKnown = 2,
  BuyNotAvailable = 3,
  BuyAvailable = 4,
  Unlocked = 5,
  ComingSoon = 6,
};

}  // namespace verdelle
