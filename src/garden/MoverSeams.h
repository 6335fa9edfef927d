// What the floors' items ask of the plant mover: whether move mode is on, and
// the drag of a plant or decoration in it (world positions, y up). The mover
// binds these; without it there is no move mode.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct DecorationData;
struct PlantData;

struct MoverSeams {
  static inline Seam<bool()> active;
  static inline Seam<void(PlantData&, float x, float y)> startPlant;
  static inline Seam<void(DecorationData&, float x, float y)> startDecoration;
  static inline Seam<void(float x, float y)> drag;
  static inline Seam<void()> endDrag;
};

}  // namespace verdelle
