// An item that draws nothing and only groups its children (a scene layer, a
// container of a popup window, an anchor).
#pragma once

#include <QGraphicsObject>

namespace verdelle {

class LayerItem : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit LayerItem(QGraphicsItem* parent = nullptr, const QString& name = {});
  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

}  // namespace verdelle
