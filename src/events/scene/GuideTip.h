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

  // The fingertip on `point` (scene coordinates), inside `target`; the bubble
  // goes above the target when `bubbleAbove`, else below the target and hand.
  void PointAt(QPointF point, const QRectF& target, bool bubbleAbove);
  const QString& text() const { return text_; }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 private:
  void Layout() const;
  QString text_;
  // Measured and placed when the bounds are first needed.
  mutable QSize bubbleSize_;
  mutable QPointF bubbleAt_;
  mutable QRectF bounds_;
  QImage bubble_;  // drawn on the first paint
  bool bubbleAbove_ = true;
  bool fromAbove_ = false;
  double pointX_ = Canvas::kWidth / 2;
  // The target's top and bottom from the fingertip.
  double above_ = 0, below_ = 0;
};

}  // namespace verdelle
