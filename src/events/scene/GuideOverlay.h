// The guide's darkening: the whole canvas dimmed but for one highlighted
// rectangle, the hint pictures above it, and presses let through only inside
// the rectangle.
#pragma once

#include <QGraphicsObject>
#include <QRectF>

namespace verdelle {

class GuideOverlay final : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit GuideOverlay(QGraphicsItem* parent);

  // The highlighted rectangle in scene coordinates; an empty one lets nothing through.
  void SetHole(const QRectF& hole);
  const QRectF& hole() const { return hole_; }
  void Show() { setVisible(true); }
  void Hide() { setVisible(false); }
  bool isShowing() const { return isVisible(); }

  QRectF boundingRect() const override;
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  void mousePressEvent(QGraphicsSceneMouseEvent* e) override;
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* e) override;
  void wheelEvent(QGraphicsSceneWheelEvent* e) override;

 private:
  bool InHole(QPointF scenePos) const;
  QRectF hole_;
};

}  // namespace verdelle
