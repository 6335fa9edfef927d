// The world map's art: the land the entries stand on, each world's picture
// (in colour, greyed while it cannot be had, a mystery while unknown), the
// entry cards, the padlock and the marker of the current world.
#pragma once

#include <QRgb>

#include "platform/qt/art/ArtCache.h"

namespace verdelle {

enum class WorldIcon { Available, NotAvailable, Unknown };

struct MapPainter {
  // The whole map behind the entries, for the 1080 x 1920 canvas.
  static ArtRef Land(QSizeF size);
  // World 0 a glasshouse of potted plants, 1 a basket of fruit and
  // vegetables, 2 a bunch of flowers.
  static ArtRef World(int world, WorldIcon look, double size);
  static ArtRef Card(QSizeF size, QRgb colour);
  static ArtRef Padlock(double size);
  // The pin over the world the player is in.
  static ArtRef Marker(double size);
};

}  // namespace verdelle
