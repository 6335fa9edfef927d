// What the now-or-later popup asks of the time-jump screen, which binds it.
#pragma once

#include "core/GameData.h"
#include "core/Seam.h"

namespace verdelle {

struct TimeJumpSeams {
  static inline Seam<void(InventoryItemType)> show;
};

}  // namespace verdelle
