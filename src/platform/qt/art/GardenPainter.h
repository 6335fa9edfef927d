// The garden's own pieces of art: the padlock panel, the empty-place marker
// and the selection arrow.
#pragma once

#include "platform/qt/art/ArtCache.h"

namespace verdelle {

struct GardenPainter {
  // Sizes are world units.
  static ArtRef LockCard(QSizeF size);
  static ArtRef Padlock(double size, bool open = false);
  static ArtRef Marker(double size);
  static ArtRef Selector(double size);
};

}  // namespace verdelle
