// The bird of the flying bonus, flying and perched with its parcel, and the
// arrows at the screen's edges that point to it.
#pragma once

#include "platform/qt/art/ArtCache.h"

namespace verdelle {

struct BirdPainter {
  // In world units; `landed` folds the wings and shows the feet.
  static ArtRef Bird(double size, bool landed);
  static ArtRef EdgeArrow(double size, bool down);
  // A glint of the bird's trail.
  static ArtRef Sparkle(double size);
};

}  // namespace verdelle
