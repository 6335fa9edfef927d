// One hint's pictures above the guide's darkening: a pointing hand whose
// fingertip is the item's origin, and a short text bubble beside it.
#pragma once

#include <QGraphicsObject>
#include <QImage>
#include <QString>

#include "platform/qt/Canvas.h"

namespace verdelle {

class GuideTip final : public QGraphicsObject {
  Q_OBJECT
 public:
  GuideTip(QGraphicsItem* parent, const QString& name, const QString& text);

  // The fingertip on `point` (scene coordinates); the bubble goes above the
  // hand when `bubbleAbove`, else below it.
  void PointAt(QPointF point, bool bubbleAbove);
  const QString& text() const { return text_; }

  QRectF boundingRect() const override { return bounds_; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  void Layout();
  QString text_;
  QImage hand_;
  QImage bubble_;
  QPointF bubbleAt_;
  QRectF bounds_;
  bool bubbleAbove_ = true;
  double pointX_ = Canvas::kWidth / 2;
};

}  // namespace verdelle
