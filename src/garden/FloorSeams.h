// What the bird of the flying bonus asks of the floors: the container it
// scrolls with, where floor 0's shelf board stands and how far apart the
// floors are (world units, y up, in that container), and scrolling to a
// point. FloorBase binds these; without floors the container is null.
#pragma once

#include "core/Seam.h"

class QGraphicsItem;

namespace verdelle {

struct FloorSeams {
  static inline Seam<QGraphicsItem*()> mover;
  static inline Seam<float()> firstBoardY;
  static inline Seam<float()> spacing;
  // Brings a point of the container (its world position) into view.
  static inline Seam<void(float x, float y)> moveTo;
};

}  // namespace verdelle
