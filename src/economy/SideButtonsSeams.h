// What other screens ask of the side column, which binds these; without it
// there is no side column.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct SideButtonsSeams {
  // Shows or hides the multiplier button as the configuration, the level
  // and the tutorial say now.
  static inline Seam<void()> updateButtons;
  static inline Seam<void()> hide;
  static inline Seam<void()> show;
};

}  // namespace verdelle
