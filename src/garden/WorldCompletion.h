// The report that a world is completed: its last kind's first copy reached
// the top level.
#pragma once

#include <cstdint>

namespace verdelle {

struct PlantData;

class WorldCompletion {
 public:
  // The world (1-3, as reported) whose last kind is `kindIndex`; 0 for any other kind.
  static int32_t WorldOf(int32_t kindIndex);

  // Called after levels were added to `record`, which had `levelBefore`: sends
  // the report when this took the first copy of a last kind to the top level.
  // A copy reaches the top level once, so the report goes once.
  static bool ReportIfCompleted(const PlantData& record, int32_t levelBefore);
};

}  // namespace verdelle
