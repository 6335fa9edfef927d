// One pre-drawn sprite of a looping effect (a rising bubble) as an item of its
// own, centred on its position: moving it repaints its own few pixels rather
// than the whole area its effect covers.
#pragma once

#include <QGraphicsItem>
#include <QPixmap>

#include "platform/qt/art/ArtCache.h"

namespace verdelle {

class EffectSprite final : public QGraphicsItem {
 public:
  // `art` outlives the sprite; `side` is the square it is shown in.
  EffectSprite(const ArtRef& art, double side, QGraphicsItem* parent);

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

 private:
  const ArtRef& art_;
  double side_;
  QPixmap held_;  // the sprite at the pixel size last shown
};

}  // namespace verdelle
