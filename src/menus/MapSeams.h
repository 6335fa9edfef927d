// What the panel's world button and the level-up popup ask of the world map,
// which binds these; without it the map is absent. The map raises
// OnWorldEntered once the garden has been rebuilt for a world the player
// entered from it.
#pragma once

#include "core/Event.h"
#include "core/Seam.h"

namespace verdelle {

struct MapSeams {
  static inline Seam<void()> open;
  // The map covers the garden.
  static inline Seam<bool()> isShowing;
  // The map's top bar shows a collected amount (only while the map is open).
  static inline Seam<void(double amount)> topBarShow;
  static inline Event OnWorldEntered;
};

}  // namespace verdelle
