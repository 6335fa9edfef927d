// A scene item that shows one piece of cached art, centred on its position
// unless another anchor is set. It redraws from the cache at the resolution
// it is shown at, so it stays sharp at any window size.
#pragma once

#include <QGraphicsObject>

#include "platform/qt/art/ArtCache.h"

namespace verdelle {

class ArtItem : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(QColor tint READ tint WRITE SetTint)
 public:
  explicit ArtItem(ArtRef art = {}, QGraphicsItem* parent = nullptr);

  void SetArt(ArtRef art);
  const ArtRef& art() const { return art_; }
  // Where the position sits inside the art: (0.5, 0.5) centre, (0.5, 1) bottom middle.
  void SetAnchor(QPointF anchor);
  // Multiplies the art's colours (white leaves it as drawn).
  void SetTint(const QColor& c);
  QColor tint() const { return tint_; }
  // Taps on pixels less opaque than this pass through; 0 makes the whole rectangle hit.
  void SetAlphaHitThreshold(double threshold) { alphaThreshold_ = threshold; }

  QRectF boundingRect() const override;
  bool contains(const QPointF& point) const override;
  QPainterPath shape() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  ArtRef art_;
  QPointF anchor_{0.5, 0.5};
  QColor tint_ = Qt::white;
  double alphaThreshold_ = 0;
  double lastScale_ = 1;
};

}  // namespace verdelle
