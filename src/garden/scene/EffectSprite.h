// One pre-drawn sprite of a looping effect (a rising bubble), drawn inside a
// fixed room of its parent. It moves and fades every frame without moving
// as an item: the room stays its bounds, so the scene neither re-indexes it
// nor works out its transform and opacity again, and only the squares it
// leaves and enters are repainted.
#pragma once

#include <QGraphicsItem>
#include <QPixmap>

#include "platform/qt/art/ArtCache.h"

namespace verdelle {

class EffectSprite final : public QGraphicsItem {
 public:
  // `art` outlives the sprite; `side` is the square it is shown in; `room`
  // (the parent's coordinates) holds every place it will be put.
  EffectSprite(const ArtRef& art, double side, const QRectF& room, QGraphicsItem* parent);

  // Shows it centred on `at` (the parent's coordinates), `alpha` opaque.
  void Place(QPointF at, double alpha);
  QPointF at() const { return at_; }

  QRectF boundingRect() const override { return room_; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  QRectF Square(QPointF at) const { return {at.x() - side_ / 2, at.y() - side_ / 2, side_, side_}; }
  const ArtRef& art_;
  double side_;
  QRectF room_;
  QPointF at_;
  double alpha_ = 0;
  QPixmap held_;  // the sprite at the pixel size last shown
};

}  // namespace verdelle
