// A plant record's catalogue entry, level, and the price and production
// formulas every plant number derives from.
#pragma once

#include <cstdint>

#include "core/GameData.h"

namespace verdelle {

class PlantLevels {
 public:
  // Production per tick of rank `checkIndex` at `checkLevel`, and the price of
  // reaching `checkLevel`.
  static double GetValue(int32_t checkIndex, int32_t checkLevel);
  static double GetPrice(int32_t checkIndex, int32_t checkLevel);
  // Attaches the catalogue entry and recomputes `value`; seeds get their growth timer.
  static void SetInfo(PlantData& record, const PlantInfo* newInfo);
  // One level up, shown with the growth animation or at once.
  static void IncreaseLevel(PlantData& record);
  static void IncreaseLevelNow(PlantData& record);
};

}  // namespace verdelle
