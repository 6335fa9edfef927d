// Pointer hand-off shared by plants and decorations.
#include "garden/scene/FloorPlaceItem.h"

#include <QGraphicsSceneMouseEvent>
#include <QLineF>

#include "garden/GardenHooks.h"
#include "garden/scene/WorldSpace.h"
#include "menus/PanelHooks.h"

namespace verdelle {

void FloorPlaceItem::mousePressEvent(QGraphicsSceneMouseEvent* e) {
  if (e->button() != Qt::LeftButton) {
    e->ignore();
    return;
  }
  pressAt_ = e->scenePos();
  moved_ = false;
  const QPointF w = WorldSpace::PointerWorld(e);
  if (GardenHooks::MoverActive()) {
    StartMover(w);
  } else if (!PanelHooks::Ask(PanelHooks::customizationIsActive) && GardenHooks::longPressStart) {
    StartLongPress(w);
  }
}

void FloorPlaceItem::mouseMoveEvent(QGraphicsSceneMouseEvent* e) {
  if (QLineF(pressAt_, e->scenePos()).length() > WorldSpace::kTapSlop) moved_ = true;
  if (GardenHooks::MoverActive()) {
    const QPointF w = WorldSpace::PointerWorld(e);
    if (GardenHooks::moverDrag) GardenHooks::moverDrag(static_cast<float>(w.x()), static_cast<float>(w.y()));
  } else if (moved_) {
    GardenHooks::Call(GardenHooks::longPressHide);
  }
}

void FloorPlaceItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* e) {
  if (GardenHooks::MoverActive()) {
    GardenHooks::Call(GardenHooks::moverEndDrag);
    return;
  }
  GardenHooks::Call(GardenHooks::longPressHide);
  if (!moved_) Released(e);
}

}  // namespace verdelle
