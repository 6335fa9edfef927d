// The drawing-less grouping item.
#include "platform/qt/LayerItem.h"

#include <algorithm>

namespace verdelle {

LayerItem::LayerItem(QGraphicsItem* parent, const QString& name) : QGraphicsObject(parent) {
  setFlag(ItemHasNoContents);
  if (!name.isEmpty()) setObjectName(name);
}

LayerItem::~LayerItem() {
  if (!(flags() & ItemContainsChildrenInShape)) return;
  auto& all = Containing();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<LayerItem*>& LayerItem::Containing() {
  static std::vector<LayerItem*> all;
  return all;
}

void LayerItem::ContainChildren(double room) {
  room_ = room;
  if (flags() & ItemContainsChildrenInShape) return;
  Containing().push_back(this);
  // Qt prunes a subtree by its root's bounds only when the root has contents
  // of its own; the paint still draws nothing.
  setFlag(ItemHasNoContents, false);
  setFlag(ItemContainsChildrenInShape);
  setAcceptedMouseButtons(Qt::NoButton);
  FitContained();
}

void LayerItem::FitContained() {
  // Qt keeps the children's bounds cached until one of them moves or resizes.
  const QRectF children = childrenBoundingRect();
  if (children.isEmpty() || bounds_.contains(children)) return;
  const QRectF grown = (bounds_.isEmpty() ? children : bounds_ | children).adjusted(-room_, -room_, room_, room_);
  prepareGeometryChange();
  bounds_ = grown;
}

void LayerItem::FitContainedAll() {
  for (LayerItem* layer : Containing()) layer->FitContained();
}

}  // namespace verdelle
