// What the floors ask of the plant displays: the upgrade offer's choice of
// plant every frame, and the growth display of a seed. PlantDisplays binds
// these; without it a seed shows the plain wait.
#pragma once

#include "core/Seam.h"

namespace verdelle {

class Plant;
class PlantWaitingView;

struct PlantDisplaySeams {
  static inline Seam<void()> checkPlantUpgrade;
  static inline Seam<PlantWaitingView*(Plant&)> makeWaiting;
};

}  // namespace verdelle
