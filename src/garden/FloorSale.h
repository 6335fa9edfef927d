// The price and level requirement of the floor for sale, from which the
// padlock panel and the purchase both read.
#pragma once

#include <cstdint>

namespace verdelle {

struct GameData_World;

class FloorSale {
 public:
  // RoundHalfEven((floor + 5 world)^4 x 2500), then power 6 of `holder`.
  static double Price(int32_t world, int32_t floor, const GameData_World* holder);
  static int32_t LevelRequired(int32_t world, int32_t floor) { return 20 * floor + 120 * world - 20; }
};

}  // namespace verdelle
