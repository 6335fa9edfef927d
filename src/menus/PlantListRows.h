// Which plant kinds the list offers in a world, in row order: the seasonal
// kinds whose event appeared there or that the world holds a plant of, then the world's kinds without the
// seasonal ones and without daily-reward kinds not earned yet.
#pragma once

#include <cstdint>
#include <vector>

#include "garden/PlantInfoManager.h"

namespace verdelle {

// The progress of the daily rewards and the events that the list reads.
struct PlantListProgress {
  int32_t dailyDay = 1;
  int32_t dailyLoop = 0;
  bool valentineAppeared = false;
  bool halloweenAppeared = false;
  bool christmasAppeared = false;
  int32_t appearedInWorld = 0;  // one world for all three events

  // From the keys the calendar and the event popups keep in the store.
  static PlantListProgress FromStore();
};

class PlantListRows {
 public:
  static std::vector<const PlantInfo*> Kinds(const PlantInfoList& worldKinds, const PlantListProgress& progress,
                                             int32_t worldIndex);
  // Whether a daily-reward kind is listed at this progress; other kinds always are.
  static bool DailyKindEarned(PlantType type, const PlantListProgress& progress);
};

}  // namespace verdelle
