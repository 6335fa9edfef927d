// Pointer hand-off shared by plants and decorations.
#include "garden/scene/FloorPlaceItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QLineF>

#include "garden/LongPressSeams.h"
#include "garden/MoverSeams.h"
#include "garden/scene/WorldSpace.h"
#include "menus/CustomizationSeams.h"

namespace verdelle {

// Sends a left press, its moves and its release to the mover while that is active, and otherwise
// to the long press, which does not start during customization. The mover is asked anew at each
// event, so a touch that began as a long press can continue as a drag.
void FloorPlaceItem::mousePressEvent(QGraphicsSceneMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    e->ignore();
    return;
  }
  pressAt_ = e->scenePos();
  moved_ = false;
  const QPointF w = WorldSpace::PointerWorld(e);
  if (MoverSeams::active()) {
    StartMover(w);
  } else if (!CustomizationSeams::isActive()) {
    StartLongPress(w);
  }
}

void FloorPlaceItem::mouseMoveEvent(QGraphicsSceneMouseEvent* e) {
  // Stays set until the next press, so coming back to the starting point does not make a tap
  // again.
  if (QLineF(pressAt_, e->scenePos()).length() > WorldSpace::kTapSlop) moved_ = true;
  if (MoverSeams::active()) {
    const QPointF w = WorldSpace::PointerWorld(e);
    MoverSeams::drag(static_cast<float>(w.x()), static_cast<float>(w.y()));
  } else if (moved_) {
    LongPressSeams::hide();
  }
}

void FloorPlaceItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* e) {
  if (MoverSeams::active()) {
    MoverSeams::endDrag();
    return;
  }
  LongPressSeams::hide();
  if (!moved_) Released(e);
}

}  // namespace verdelle
