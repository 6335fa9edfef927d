// Sheets of what the art engine draws, for checking the look at a glance:
// every catalogue plant grown, growth stages, planters and patterns, shelves,
// backgrounds, icons and interface pieces.
#pragma once

#include <QImage>
#include <QString>

namespace verdelle {

struct ArtSheet {
  // Every plant kind of the catalogue, fully grown.
  static QImage Gallery();
  // Kinds [first, first + count) of the catalogue in their six stages.
  static QImage Stages(int first, int count);
  static QImage Pieces();
  // Boosters, their effects, the shop's packs and the side column's badges.
  static QImage Boosters();
  // Writes the sheets as <prefix>-gallery.png, -stages.png, -pieces.png, -boosters.png.
  static bool Save(const QString& prefix);
};

}  // namespace verdelle
