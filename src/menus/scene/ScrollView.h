// A vertical scroll view: a clipped viewport over a content item that is
// dragged (also from inside its buttons, which then do not count the tap),
// flicked, or wheeled. Scroll positions are normalised as the game expects:
// 1 shows the top of the content, 0 its bottom.
#pragma once

#include <QGraphicsObject>
#include <QPointF>

class QVariantAnimation;

namespace verdelle {

class LayerItem;

class ScrollView final : public QGraphicsObject {
  Q_OBJECT
 public:
  ScrollView(QGraphicsItem* parent, const QString& name, QSizeF viewport);

  LayerItem* content() const { return content_; }
  QSizeF viewport() const { return viewport_; }
  void SetContentHeight(double height);
  double contentHeight() const { return contentHeight_; }

  // Content offset in canvas units: 0 at the top, growing as it scrolls down.
  double offset() const { return offset_; }
  void SetOffset(double offset);
  double maxOffset() const;
  double normalizedPosition() const;
  // Glides to a normalised position over `seconds`.
  void ScrollTo(double normalized, double seconds);
  // Glides by `canvas` units, positive towards the top; steps in quick
  // succession (a wheel's notches, a held key) add up.
  void ScrollBy(double canvas);
  // One step of the arrow keys: a row of the content.
  double lineStep = 200;

  QRectF boundingRect() const override;
  QPainterPath shape() const override;
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 signals:
  void scrolled();

 protected:
  bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* e) override;
  void wheelEvent(QGraphicsSceneWheelEvent* e) override;

 private:
  void Press(QPointF scenePos);
  void Move(QPointF scenePos, QPointF lastScenePos);
  void Release();
  void Glide();

  QSizeF viewport_;
  LayerItem* content_;
  double contentHeight_ = 0;
  double offset_ = 0;
  QPointF pressAt_;
  bool dragging_ = false;
  double velocity_ = 0;  // canvas units per move, for the flick
  QVariantAnimation* glide_;
};

}  // namespace verdelle
