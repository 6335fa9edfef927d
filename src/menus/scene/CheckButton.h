// The base of every row that reads the game state again and redraws itself
// when asked to Check().
#pragma once

#include <QGraphicsObject>
#include <QPointF>
#include <QString>

namespace verdelle {

class RichTextLabel;

class CheckButton : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit CheckButton(QGraphicsItem* parent = nullptr) : QGraphicsObject(parent) {}
  virtual void Check() {}

  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

 protected:
  // A left-aligned line of the row (title, level, description) at `at`.
  static RichTextLabel* RowText(QGraphicsItem* parent, const QString& name, double size, bool bold, QPointF at);
};

}  // namespace verdelle
