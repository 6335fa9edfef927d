// What the panel's world button and the level-up popup ask of the world map,
// which binds these; without it the map is absent.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct MapSeams {
  static inline Seam<void()> open;
  // Something new on the map: the world button shows its badge.
  static inline Seam<bool()> hasNews;
  // The map's top bar shows a collected amount.
  static inline Seam<void(double amount)> topBarShow;
};

}  // namespace verdelle
