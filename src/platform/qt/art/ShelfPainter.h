// Shelf boards in the catalogue's shelf styles: a top face, a front edge and
// two brackets, in the board colour, with the style's texture (wood grain,
// crate planks, bamboo joints, iron rivets, marble veins). Drawn in a box of
// kWidth x kHeight units.
#pragma once

#include <QColor>
#include <QString>

#include "platform/qt/art/ArtCache.h"

class QPainter;

namespace verdelle {

struct ShelfInfo;

struct ShelfPainter {
  static constexpr double kWidth = 1000;
  static constexpr double kHeight = 130;
  // Where items stand, from the top of the box.
  static constexpr double kStandY = 26;
  // `look` is the style's name in the catalogue ("plain_wood", "bamboo"...).
  static void Draw(QPainter& p, const QColor& board, const QString& look);
  static ArtRef Shelf(const ShelfInfo& info, QSizeF size);
};

}  // namespace verdelle
