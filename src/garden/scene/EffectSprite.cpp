// Drawing one effect sprite.
#include "garden/scene/EffectSprite.h"

#include "platform/qt/art/PixelPlacement.h"

namespace verdelle {

EffectSprite::EffectSprite(const ArtRef& art, double side, QGraphicsItem* parent)
    : QGraphicsItem(parent), art_(art), side_(side) {
  setAcceptedMouseButtons(Qt::NoButton);
}

QRectF EffectSprite::boundingRect() const { return {-side_ / 2, -side_ / 2, side_, side_}; }

void EffectSprite::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  const PixelPlacement place(*painter, boundingRect());
  const QSize full = ArtCache::PixelSize(art_.size, place.scale());
  if (held_.size() != full) held_ = ArtCache::Get(art_, full);
  place.Draw(*painter, held_);
}

}  // namespace verdelle
