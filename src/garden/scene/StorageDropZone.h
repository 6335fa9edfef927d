// What the plant mover asks of the storage room in use (the panel's room, or
// the older stand-alone counter): whether the pointer is over its drop zone,
// lighting the zone, and taking an item in.
#pragma once

#include <QPointF>

class QObject;

namespace verdelle {

class FloorPlaceItem;

class StorageDropZone {
 public:
  virtual ~StorageDropZone() = default;
  virtual bool HitsDropZone(QPointF scenePos) const = 0;
  virtual void Highlight() = 0;
  virtual void Unhighlight() = 0;
  virtual bool Highlighted() const = 0;
  virtual void Archivate(FloorPlaceItem* item) = 0;

 protected:
  // Takes the item's record off its place (floor and place -1) and lets the
  // object shrink into `sceneTarget` over 0.25 s and go. False when there is
  // no item or no column.
  static bool TakeIn(FloorPlaceItem* item, QPointF sceneTarget, QObject* owner);
};

}  // namespace verdelle
