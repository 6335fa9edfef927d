// What one day of the 25-day calendar pays: nothing, crystals, a free booster
// upgrade or a special plant kind, by day and cycle.
#pragma once

#include <cstdint>

#include "core/GameData.h"
#include "garden/PlantType.h"

namespace verdelle {

struct DailyReward {
  enum class Kind { Nothing, Crystals, FreeUpgrade, SpecialPlant };

  static constexpr int32_t kDays = 25;

  Kind kind = Kind::Nothing;
  int32_t crystals = 0;
  BoosterType booster = BoosterType::Fertilizer;
  PlantType plant = PlantType::AfricanMilkTree;

  // Day `day` (1–25) of a cycle; `loop` counts the cycles completed before it.
  // The plant days pay crystals from the second cycle on. Days outside 1–25 pay nothing.
  static DailyReward ForDay(int32_t day, int32_t loop);

  bool operator==(const DailyReward&) const = default;
};

}  // namespace verdelle
