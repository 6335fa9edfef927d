// World-unit helpers for items under the world camera: y points up in the
// game's rules and down in Qt, and interface labels shown in the world are
// scaled from canvas units.
#pragma once

#include <QGraphicsItem>
#include <QGraphicsSceneMouseEvent>

#include "platform/qt/GameScene.h"
#include "platform/qt/WorldCamera.h"

namespace verdelle::WorldSpace {

// Canvas units per world unit at the camera's authored size.
inline constexpr double kCanvasPerUnit = WorldCamera::kCanvasPerUnit;

inline void SetPos(QGraphicsItem* item, double x, double y) { item->setPos(x, -y); }
inline void SetY(QGraphicsItem* item, double y) { item->setY(-y); }
inline double Y(const QGraphicsItem* item) { return -item->y(); }
// The item's position in world units, y up, whatever its parents.
inline QPointF WorldOf(const QGraphicsItem* item, QPointF local = {}) {
  GameScene* scene = GameScene::Instance();
  const QPointF p = scene ? item->mapToItem(scene->camera().root(), local) : item->mapToScene(local);
  return {p.x(), -p.y()};
}

// Canvas units a press may travel and still count as a tap.
inline constexpr double kTapSlop = 24;

// Where a pointer event happened, in world units (y up).
inline QPointF PointerWorld(const QGraphicsSceneMouseEvent* e) {
  if (GameScene* s = GameScene::Instance()) return s->camera().CanvasToWorld(e->scenePos());
  return {e->scenePos().x(), -e->scenePos().y()};
}

}  // namespace verdelle::WorldSpace
