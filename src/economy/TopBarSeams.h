// What the floors and the bottom panel ask of the top bar, which binds these.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct TopBarSeams {
  // The column scrolled (or is about to): the customisation arrows dim at its ends.
  static inline Seam<void(bool onTop, bool onBottom)> setArrows;
  // Which bars show (the crystal bar from the shop's level, the guide's steps).
  static inline Seam<void()> switchTopBars;
};

}  // namespace verdelle
