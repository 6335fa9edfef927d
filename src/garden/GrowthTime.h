// How long a seed takes to grow into its first level.
#pragma once

#include <cstdint>

namespace verdelle {

struct GameData_World;

class GrowthTime {
 public:
  // trunc((rank + 1)^1.35 x 6) seconds, times power 1 of `world` before truncating.
  static int64_t Seconds(int32_t rank, const GameData_World* world);
};

}  // namespace verdelle
