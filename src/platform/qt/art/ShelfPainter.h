// Shelf planks in the shelf styles of the palette: a top face, a front edge
// and two brackets, drawn in a box of kWidth x kHeight units.
#pragma once

#include "platform/qt/art/ArtCache.h"

class QPainter;

namespace verdelle {

struct ShelfPainter {
  static constexpr double kWidth = 1000;
  static constexpr double kHeight = 130;
  // Where items stand, from the top of the box.
  static constexpr double kStandY = 26;
  static void Draw(QPainter& p, int style);
  static ArtRef Shelf(int style, QSizeF size);
};

}  // namespace verdelle
