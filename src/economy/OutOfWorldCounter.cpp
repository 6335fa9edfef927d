// The map's per-world counters.
#include "economy/OutOfWorldCounter.h"

#include "core/GameData.h"
#include "economy/AwayEarnings.h"
#include "services/TimeCheatDetector.h"

namespace verdelle {

// Reads one world's away counter. The clock check comes first, so a manipulated clock leaves the
// world's earnings untouched; otherwise they are updated before the share is taken.
OutOfWorldCounter::Reading OutOfWorldCounter::Read(const GameData& data, GameData_World& world, DateTime now) {
  if (TimeCheatDetector::cheated) return {0, false, true};
  AwayEarnings::UpdateOOWEarnings(world, now);
  // Gives a zero reading with stop false, so the counter goes on.
  if (now < world.OOWTimestamp) return {};
  const GameData_Island* island = data.currentIsland;
  const int32_t level = island && island->offlineEarnings ? island->offlineEarnings->level : 1;
  return {AwayEarnings::Share(world.OOWEarnings, level), now - world.OOWTimestamp >= LockedAfter(), false};
}

}  // namespace verdelle
