// What the floors' items ask of the long-press indicator: start it over a
// plant or a decoration (world position, y up), or hide it. The indicator
// binds these; without it a long press does nothing.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct DecorationData;
struct PlantData;

struct LongPressSeams {
  static inline Seam<void(PlantData*, DecorationData*, float x, float y, bool hanging)> start;
  static inline Seam<void()> hide;
};

}  // namespace verdelle
