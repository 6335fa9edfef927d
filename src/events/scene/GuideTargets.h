// Where the guide's targets are, as the scene that assembles the screens
// finds them: each answers null while its screen or item does not exist.
#pragma once

#include <functional>

class QGraphicsItem;

namespace verdelle {

struct GuideTargets {
  std::function<QGraphicsItem*()> plantTab;
  // The buy button of the plant list's first row.
  std::function<QGraphicsItem*()> firstPlantBuy;
  std::function<QGraphicsItem*()> levelUpButton;
  std::function<QGraphicsItem*()> boosterTab;
  std::function<QGraphicsItem*()> fertilizer;
  // A free shelf place for the first plant; null when there is none.
  std::function<QGraphicsItem*()> freePlace;
  // The plant tab shows its badge or its new badge.
  std::function<bool()> plantBadge;
};

}  // namespace verdelle
