// Backgrounds behind the garden: a warm room whose big window shows the
// catalogue's sky (its colours from top to bottom) and the scenery the
// background is named for (sunny sky, dusk, starry night, wheat field,
// orchard, cherry blossom, snow). Painted for the 1080 x 1920 canvas.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "platform/qt/art/ArtCache.h"

class QPainter;

namespace verdelle {

struct BackgroundInfo;

struct BackgroundPainter {
  static void Draw(QPainter& p, const QRectF& canvas, const std::vector<QColor>& sky, const QString& look);
  static ArtRef Background(const BackgroundInfo& info, QSizeF size);
};

}  // namespace verdelle
