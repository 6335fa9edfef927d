// The two decorative loops of the bar area: a twinkling star and a light
// sweep over a button. Both run while their item is visible.
#pragma once

#include <QBrush>
#include <QGraphicsObject>
#include <QPixmap>
#include <QPointer>
#include <QPolygonF>

class QAbstractAnimation;

namespace verdelle {

// A star that scales to a random size over a random time, back and forth.
class StarAnimation final : public QGraphicsObject {
  Q_OBJECT
 public:
  StarAnimation(QGraphicsItem* parent, double size);
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

 protected:
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

 private:
  void Start();
  void Stop();
  double size_;
  QPixmap sprite_;  // the star at its full size in device pixels
  QPointer<QAbstractAnimation> loop_;
};

// A diagonal light band sweeping across the parent's area (pivot 2.5 to -2.5
// in 3.5 s), while the parent breathes to 1.025 and rests.
class ShineAnimation final : public QGraphicsObject {
  Q_OBJECT
  Q_PROPERTY(double pivot READ pivot WRITE SetPivot)
 public:
  static constexpr double fromPivot = 2.5;
  static constexpr double toPivot = -2.5;
  ShineAnimation(QGraphicsObject* parent, QSizeF area);
  double pivot() const { return pivot_; }
  void SetPivot(double p);
  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

 protected:
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

 private:
  void Start();
  void Stop();
  QGraphicsObject* parent_;
  QSizeF area_;
  QPolygonF frame_;  // the rounded area the band shows in, as a convex polygon
  QBrush band_;      // the band's gradient, centred on x = 0
  double pivot_ = fromPivot;
  QPointer<QAbstractAnimation> sweep_, pulse_;
};

}  // namespace verdelle
