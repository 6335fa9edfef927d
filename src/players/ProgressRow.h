// One line of the progression table: where a garden stands at a moment.
#pragma once

#include <cstdint>

namespace verdelle {

struct GameData;

struct ProgressRow {
  double seconds = 0;  // simulated time since the start
  int32_t level = 0;
  double oxygen = 0;
  int32_t crystals = 0;
  int kinds = 0;   // kinds of the current world with at least one record
  int plants = 0;  // plant records of the current world
  int levels = 0;  // the sum of their levels
  int32_t floors = 0;
  int worlds = 0;
  double perSecond = 0;  // oxygen per second of the plants on the shelves

  static ProgressRow Of(const GameData& data, double seconds);
  bool operator==(const ProgressRow&) const = default;
};

}  // namespace verdelle
