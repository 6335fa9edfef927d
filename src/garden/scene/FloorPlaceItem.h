// The base of the scene objects that stand on a floor place: plants and
// decorations.
#pragma once

#include <QGraphicsObject>

#include "garden/FloorPlaceItemData.h"

namespace verdelle {

class FloorPlace;

class FloorPlaceItem : public QGraphicsObject {
  Q_OBJECT
 public:
  using QGraphicsObject::QGraphicsObject;
  FloorPlace* place = nullptr;
  // The saved record this object shows.
  virtual FloorPlaceItemData record() const = 0;
  // Unlinks the object from its record and place and deletes it.
  virtual void Remove() = 0;
};

}  // namespace verdelle
