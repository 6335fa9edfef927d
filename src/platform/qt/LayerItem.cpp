// The drawing-less grouping item.
#include "platform/qt/LayerItem.h"

namespace verdelle {

LayerItem::LayerItem(QGraphicsItem* parent, const QString& name) : QGraphicsObject(parent) {
  setFlag(ItemHasNoContents);
  if (!name.isEmpty()) setObjectName(name);
}

}  // namespace verdelle
