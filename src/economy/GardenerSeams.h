// What the top bar asks of the gardener popup, which binds it.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct GardenerSeams {
  static inline Seam<void()> open;
};

}  // namespace verdelle
