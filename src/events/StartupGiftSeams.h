// What the level-up popup asks of the shop-unlock gift, which binds it.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct StartupGiftSeams {
  static inline Seam<void()> show;
};

}  // namespace verdelle
