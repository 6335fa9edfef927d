// What other screens ask of the garden's top bar, which binds these: the
// map's top bar levels up through the garden's whole level-up.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct TopBarSeams {
  static inline Seam<void()> levelUp;
};

}  // namespace verdelle
