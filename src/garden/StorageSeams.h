// What the floors tell the storage room: a stored record has been placed
// again. The storage room binds these to keep its counters.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct DecorationData;
struct PlantData;

struct StorageSeams {
  static inline Seam<void(PlantData&)> plantUnarchived;
  static inline Seam<void(DecorationData&)> decorationUnarchived;
};

}  // namespace verdelle
