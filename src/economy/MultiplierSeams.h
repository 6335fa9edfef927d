// What other screens ask of the multiplier indicator of the side column,
// which binds these; without it there is no indicator to refresh or close.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct MultiplierSeams {
  // A multiplier item was used: the badges and the time left follow at once.
  static inline Seam<void()> updateLabels;
  // The details popup closes (the customisation panel opens).
  static inline Seam<void()> closePopup;
};

}  // namespace verdelle
