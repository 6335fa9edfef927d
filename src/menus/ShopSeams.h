// What the bottom panel asks of the shop window, which binds these; without
// it the shop window is absent.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct ShopSeams {
  // Opens at a scroll position (0 top, 1 bottom).
  static inline Seam<void(float position, bool animated)> show;
  static inline Seam<void()> showNoCrystals;
};

}  // namespace verdelle
