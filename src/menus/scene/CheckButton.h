// The base of every row that reads the game state again and redraws itself
// when asked to Check().
#pragma once

#include <QGraphicsObject>

namespace verdelle {

class CheckButton : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit CheckButton(QGraphicsItem* parent = nullptr) : QGraphicsObject(parent) {}
  virtual void Check() {}

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

}  // namespace verdelle
