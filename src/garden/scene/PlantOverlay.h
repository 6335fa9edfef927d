// A display of a plant (the offer bubble, the growth countdown) drawn in the
// column's layer above the floors, so the shelf above cannot hide it. It
// follows its plant and is deleted with it.
#pragma once

#include <QPointF>
#include <QPointer>

class QGraphicsObject;

namespace verdelle {

class Plant;

class PlantOverlay {
 public:
  // `display` is a child of `plant` standing at `local`; it moves into the
  // layer when the plant stands in the column, and stays a child otherwise.
  PlantOverlay(QGraphicsObject& display, Plant& plant, QPointF local);
  // Puts the display over its plant again; nothing changes when nothing moved.
  void Follow();

 private:
  QGraphicsObject& display_;
  QPointer<Plant> plant_;
  QPointF local_;  // where the display stands in the plant's coordinates
};

}  // namespace verdelle
