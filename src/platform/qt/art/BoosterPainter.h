// The art of boosters and the shop: the five booster icons (a plain and a
// disc style), the fogs and particles of their effects, the oxygen packs, the
// countdown ring, the multiplier badges and the shop's pieces.
#pragma once

#include <QColor>
#include <QString>

#include "platform/qt/art/ArtCache.h"

namespace verdelle {

enum class BoosterArt { Reload, Fertilizer, Watering, Repellant, Offline };
enum class Particle { Shine, Drop, Leaf, Spark };

struct BoosterPainter {
  // `disc`: the icon on a coloured disc (the guided first-time look).
  static ArtRef Icon(BoosterArt booster, double size, bool disc);
  // A soft glow over the garden in the effect's colour; its opacity is the effect's.
  static ArtRef Fog(BoosterArt booster, QSizeF size);
  static ArtRef Spark(Particle particle, double size);
  // An oxygen pack of the shop, 0 (a bubble) to 5 (a truck load).
  static ArtRef OxygenPack(int index, double size);
  // A factor badge of the multiplier indicator ("x2"...), and its empty look.
  static ArtRef FactorBadge(int factor, double size);
  static ArtRef EmptyFactorBadge(double size);
  // The pale round plate behind an activator and its lower band.
  static ArtRef ActivatorPlate(double size);
  static ArtRef ActivatorBand(QSizeF size, bool available);
  // A card of the shop window, in an accent colour.
  static ArtRef ShopCard(QSizeF size, const QColor& accent);
  // A section title on a ribbon.
  static ArtRef TitleRibbon(QSizeF size, const QColor& colour);
  static QColor Colour(BoosterArt booster);
};

}  // namespace verdelle
