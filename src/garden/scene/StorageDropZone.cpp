// An item going into a storage room.
#include "garden/scene/StorageDropZone.h"

#include <QPointer>

#include "garden/StorageRoom.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/FloorPlaceItem.h"
#include "platform/qt/LayerItem.h"
#include "platform/qt/Tween.h"

namespace verdelle {
namespace {
// Stores an item's record at once and lets its scene item live on just for the animation, which
// removes it at the end.
constexpr double kStoreSeconds = 0.25;
}  // namespace

bool StorageDropZone::TakeIn(FloorPlaceItem* item, QPointF sceneTarget, QObject* owner) {
  FloorBase* base = FloorBase::Instance();
  if (!item || !base) return false;
  StorageRoom::Store(base->column(), item->record());
  // The place may already point at another item, which must keep its link.
  if (item->place && item->place->item == item) item->place->item = nullptr;
  item->place = nullptr;
  // Read before the parent changes: setParentItem keeps the local position, so the item would
  // otherwise jump on screen.
  const QPointF scenePos = item->scenePos();
  item->setParentItem(base->mover);
  item->setPos(base->mover->mapFromScene(scenePos));
  Tween::To(item, "pos", base->mover->mapFromScene(sceneTarget), kStoreSeconds);
  auto* shrink = Tween::To(item, "scale", 0.0, kStoreSeconds);
  // The item may be deleted before the tween ends.
  QPointer<FloorPlaceItem> alive(item);
  Tween::OnFinished(shrink, owner, [alive] {
    if (alive) alive->Remove();
  });
  return true;
}

}  // namespace verdelle
