// Stage arithmetic of plant growth.
#include "garden/PlantGrowth.h"

namespace verdelle {

// Finds a level's look by integer division: level 9 shows stage 1, level 10 stage 2.
int32_t PlantGrowth::StageForLevel(int32_t level) {
  if (level <= 0) return 0;
  // Without this cap level 50 would give 50 / 10 + 1 = 6, past the last skin.
  if (level >= kMaxLevel) return kSkinCount;
  return level / kStepsInLevel + 1;
}

std::optional<PlantGrowth::StageChange> PlantGrowth::StageChangeAt(int32_t level) {
  if (level <= 0 || level % kStepsInLevel != 0) return std::nullopt;
  if (level >= kMaxLevel) return StageChange{kSkinCount, false};
  return StageChange{StageForLevel(level), true};
}

}  // namespace verdelle
