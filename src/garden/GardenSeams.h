// What other screens ask of the garden screen. The garden binds these while
// it stands.
#pragma once

#include "core/Seam.h"

class QGraphicsItem;
class QObject;

namespace verdelle {

class StorageRoomView;

struct GardenSeams {
  // Builds the storage room: its list under `list`, its small drop zone and
  // older counter under `lowered`; `owner` (a QObject) owns what is not an
  // item. Unbound (no garden) it answers null: the section stays empty.
  static inline Seam<StorageRoomView*(QGraphicsItem* list, QGraphicsItem* lowered, QObject* owner)> makeStorageRoom;
};

}  // namespace verdelle
