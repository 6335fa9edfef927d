// The bottom panel's own pieces: its body, the tab icons, the coloured badge,
// a plant row's card, and the glyphs on action buttons.
#pragma once

#include <QColor>

#include "platform/qt/art/ArtCache.h"

namespace verdelle {

enum class TabIcon { Plants, Boosters, Shop, Decorations, WorldMap };
enum class ButtonGlyph { Accelerate, WatchVideo };

struct ListArt {
  // The panel under the tabs: cream, rounded at the top, with a soft rim.
  static ArtRef Body(QSizeF size);
  static ArtRef Tab(TabIcon icon, double size);
  // A round badge of any colour with a white rim and a mark.
  static ArtRef Badge(const QColor& colour, double size);
  // A row's card; `highlight` is the warm glow shown when a row is pointed out.
  static ArtRef RowCard(QSizeF size, bool highlight);
  static ArtRef Glyph(ButtonGlyph glyph, double size);
  // A slim progress track and its fill.
  static ArtRef BarTrack(QSizeF size);
  static ArtRef BarFill(QSizeF size, const QColor& colour);
  // The round frame behind a row's plant thumbnail.
  static ArtRef ThumbFrame(double size);
  // The speech bubble of the free-levels offer, its tail pointing down.
  static ArtRef OfferBubble(QSizeF size);
};

}  // namespace verdelle
