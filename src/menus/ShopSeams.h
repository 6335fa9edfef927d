// What the bottom panel and the inventory ask of the shop window, which binds these; without
// it the shop window is absent.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct ShopSeams {
  // Opens at a scroll position (0 top, 1 bottom).
  static inline Seam<void(float position, bool animated)> show;
  static inline Seam<void()> showNoCrystals;
  // Closes the window if it is open, without a sound or a tutorial step
  // (the customisation panel opens).
  static inline Seam<void()> closeIfNeeded;
  // Crystals were paid: the offers re-check which the balance now pays for.
  static inline Seam<void()> check;
};

}  // namespace verdelle
