// The fifteen decorations, drawn standing on the bottom of a square box:
// pocket watch, watering can, trophy, piggy bank, shears, toolbox, ladder,
// book, crystal ball, metronome, fertiliser bag, sprinkler, scarecrow,
// mailbox and garden gnome.
#pragma once

#include "platform/qt/art/ArtCache.h"

class QPainter;

namespace verdelle {

struct DecorationPainter {
  static constexpr int kCount = 15;
  static constexpr double kBox = 200;
  // An index outside the list draws decoration 0.
  static void Draw(QPainter& p, int index);
  static ArtRef Art(int index, double size);
};

}  // namespace verdelle
