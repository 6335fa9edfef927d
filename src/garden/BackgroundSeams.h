// What other screens ask of the garden's background: the customisation panel
// sets a picture or previews one, the developer tools a plain fill in place
// of the picture. The background binds these.
#pragma once

#include <cstdint>

#include "core/Seam.h"

namespace verdelle {

struct BackgroundSeams {
  static inline Seam<void()> showFullBlack;
  // An opaque colour as 0xRRGGBB.
  static inline Seam<void(uint32_t rgb)> showWithColor;
  static inline Seam<void(int index)> set;
  static inline Seam<void(int index)> showPreview;
  static inline Seam<void()> hidePreview;
};

}  // namespace verdelle
