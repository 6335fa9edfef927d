// An item that draws nothing and only groups its children (a scene layer, a
// container of a popup window, an anchor).
//
// A layer may also contain its children: it then keeps bounds around all of
// them, grown each frame to whatever they cover, and the view skips the whole
// layer, children and all, wherever a repaint does not reach those bounds.
// Walking every item of a tall garden for each repainted rectangle is what a
// frame otherwise spends most on outside drawing itself.
#pragma once

#include <QGraphicsObject>
#include <QRectF>
#include <vector>

namespace verdelle {

class LayerItem : public QGraphicsObject {
  Q_OBJECT
 public:
  explicit LayerItem(QGraphicsItem* parent = nullptr, const QString& name = {});
  ~LayerItem() override;
  QRectF boundingRect() const override { return bounds_; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

  // Contains the children from now on, keeping `room` (in the layer's units)
  // around them so a child growing a little (a bounce, a pulse) does not change
  // the bounds each time. Presses still pass through to what lies below.
  void ContainChildren(double room);
  // Grows every containing layer's bounds over what its children now cover.
  // The scene runs it just before it collects what changed (Qt clips a
  // child's change to its containing layer), so no change falls outside.
  static void FitContainedAll();

 private:
  void FitContained();
  QRectF bounds_;
  double room_ = 0;
  static std::vector<LayerItem*>& Containing();
};

}  // namespace verdelle
