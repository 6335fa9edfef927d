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

// World units beyond the view's edge within which an item counts as near
// it: farther away nothing of a plant, its bubbles or its bounce shows.
inline constexpr double kNearViewReach = 3.0;
// Whether a world item is in view or soon may be. Looping motions of a garden
// taller than the view skip their frames off screen: many floors would
// otherwise each cost a frame's work for nothing seen.
inline bool NearView(const QGraphicsItem* item) {
  GameScene* scene = GameScene::Instance();
  // The scene transform Qt keeps, rather than a walk to the world's root.
  return !scene || scene->camera().Shows(item->sceneTransform().dy(), kNearViewReach);
}

// Canvas units a press may travel and still count as a tap.
inline constexpr double kTapSlop = 24;

// Where a pointer event happened, in world units (y up).
inline QPointF PointerWorld(const QGraphicsSceneMouseEvent* e) {
  if (GameScene* s = GameScene::Instance()) return s->camera().CanvasToWorld(e->scenePos());
  return {e->scenePos().x(), -e->scenePos().y()};
}

}  // namespace verdelle::WorldSpace
