// The world-completed report.
#include "garden/WorldCompletion.h"

#include "core/GameData.h"
#include "garden/PlantGrowth.h"
#include "services/LogEvents.h"

namespace verdelle {

int32_t WorldCompletion::WorldOf(int32_t kindIndex) {
  switch (kindIndex) {
    case 52: return 1;   // WhiteClover ends the indoor plants
    case 84: return 2;   // Leeks end the fruits and vegetables
    case 142: return 3;  // LilyOfTheIncas ends the flowers
    default: return 0;
  }
}

bool WorldCompletion::ReportIfCompleted(const PlantData& record, int32_t levelBefore) {
  const int32_t world = WorldOf(record.index);
  if (world == 0 || record.plantNumber != 0) return false;
  if (levelBefore >= PlantGrowth::kMaxLevel || record.level < PlantGrowth::kMaxLevel) return false;
  LogEvents::WorldCompleted(world);
  return true;
}

}  // namespace verdelle
