// Drawing one effect sprite where it was put.
#include "garden/scene/EffectSprite.h"

#include <QPainter>

#include "platform/qt/art/PixelPlacement.h"

namespace verdelle {

EffectSprite::EffectSprite(const ArtRef& art, double side, const QRectF& room, QGraphicsItem* parent)
    : QGraphicsItem(parent), art_(art), side_(side), room_(room) {
  setAcceptedMouseButtons(Qt::NoButton);
}

void EffectSprite::Place(QPointF at, double alpha) {
  if (at == at_ && alpha == alpha_) return;
  // Only the squares it leaves and enters are painted again; hidden, it is
  // painted whole when it shows. Each sprite reports its own: one rectangle
  // over an effect's three bubbles would repaint ten times their area.
  if (isVisible() && (alpha > 0 || alpha_ > 0)) update(Square(at_) | Square(at));
  at_ = at;
  alpha_ = alpha;
}

void EffectSprite::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (alpha_ <= 0) return;
  const PixelPlacement place(*painter, Square(at_));
  const QSize full = ArtCache::PixelSize(art_.size, place.scale());
  if (held_.size() != full) held_ = ArtCache::Get(art_, full);
  const double opacity = painter->opacity();
  painter->setOpacity(opacity * alpha_);
  place.Draw(*painter, held_);
  painter->setOpacity(opacity);
}

}  // namespace verdelle
