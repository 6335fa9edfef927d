// Icons: oxygen bubbles (one per island kind), the crystal, multiplier and
// time-jump items, and small interface glyphs. Each is drawn in a square.
#pragma once

#include <QString>

#include "platform/qt/art/ArtCache.h"

class QPainter;

namespace verdelle {

enum class Icon {
  OxygenGreen,
  Crystal,
  OxygenYellow,
  OxygenPurple,
  Star,  // the player level
  Clock,
  Gear,  // settings
  Hand,  // the tutorial's pointing hand
  Multiplier,
  TimeJump,
};

struct IconPainter {
  // `text` is the label of items ("x2", "1时"); `detail` a second line.
  static void Draw(QPainter& p, const QRectF& r, Icon icon, const QString& text = {}, const QString& detail = {});
  static ArtRef Get(Icon icon, double size, const QString& text = {}, const QString& detail = {});
  // The images of rich-text sprites: 0 oxygen, 1 crystal, 2 and 3 the other oxygens. Null for unknown numbers.
  static ArtRef Sprite(int index, double size);
  static constexpr int kSpriteCount = 4;
};

}  // namespace verdelle
