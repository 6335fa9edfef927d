// What the developer tools ask of the garden's background: a plain fill in
// place of the picture. The background binds these.
#pragma once

#include <cstdint>

#include "core/Seam.h"

namespace verdelle {

struct BackgroundSeams {
  static inline Seam<void()> showFullBlack;
  // An opaque colour as 0xRRGGBB.
  static inline Seam<void(uint32_t rgb)> showWithColor;
};

}  // namespace verdelle
