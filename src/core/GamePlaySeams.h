// What the screens ask of the game scene's controller, which binds these:
// rebuilding the garden, the plant list and the floors for the current world.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct GamePlaySeams {
  static inline Seam<void()> reloadWorld;
};

}  // namespace verdelle
