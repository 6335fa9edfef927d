// Raising a plant's display above the floors.
#include "garden/scene/PlantOverlay.h"

#include "garden/scene/FloorBase.h"
#include "garden/scene/Plant.h"

namespace verdelle {

PlantOverlay::PlantOverlay(QGraphicsObject& display, Plant& plant, QPointF local)
    : display_(display), plant_(&plant), local_(local) {
  display.setPos(local);
  FloorBase* base = FloorBase::Instance();
  if (!base || !base->isAncestorOf(&plant)) return;
  plant.Adopt(&display);
  // setParentItem leaves the position's numbers as they were, now read in the layer's coordinates,
  // so Follow has to map them at once.
  display.setParentItem(base->displays);
  Follow();
}

void PlantOverlay::Follow() {
  // A display that is still the plant's child moves with it and needs no mapping.
  if (!plant_ || display_.parentItem() == plant_) return;
  display_.setPos(display_.parentItem()->mapFromItem(plant_, local_));
}

}  // namespace verdelle
