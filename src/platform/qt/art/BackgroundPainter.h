// Backgrounds behind the garden: a warm room wall with a window, painted for
// the 1080 x 1920 canvas, one look per background index.
#pragma once

#include "platform/qt/art/ArtCache.h"

class QPainter;

namespace verdelle {

struct BackgroundPainter {
  static void Draw(QPainter& p, const QRectF& canvas, int index);
  static ArtRef Background(int index, QSizeF size);
};

}  // namespace verdelle
