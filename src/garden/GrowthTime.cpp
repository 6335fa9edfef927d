// Seed growth times.
#include "garden/GrowthTime.h"

#include <cmath>

#include "garden/DecorationPowers.h"

namespace verdelle {

// Turns a rank into whole seconds; at a power factor of 1, rank 0 waits 6 seconds and rank 1 waits
// 15 (15.29 truncated).
int64_t GrowthTime::Seconds(int32_t rank, const GameData_World* world) {
  const double t = std::pow(static_cast<double>(rank) + 1.0, static_cast<double>(1.35f)) * 6.0;
  return static_cast<int64_t>(std::trunc(t * DecorationPowers::Value(1, world)));
}

}  // namespace verdelle
