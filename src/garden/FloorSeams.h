// What other screens ask of the column of shelves (FloorBase), which binds
// these: the bottom panel and the top bar (placing, the markers, scrolling to
// a plant, the ends of the column), and the bird of the flying bonus (the
// container it scrolls with, where floor 0's shelf board stands and how far
// apart the floors are, in world units, y up, in that container, and
// scrolling to a point), and the customisation panel (the shelf style, set or
// previewed, the column's slide, the plant picked and its planter). Without floors the container is null.
#pragma once

#include <memory>

#include "core/Seam.h"

class QGraphicsItem;

namespace verdelle {

struct FloorPlaceItemData;
struct PlantData;

// How a placing began (FloorColumn::BeginPlacing).
enum class PlacingStart {
  NoFloors,      // no column on screen
  MarkersShown,  // the free places show their markers
  NoFreePlace,   // the item stays chosen, but every open place is taken
};

struct FloorSeams {
  static inline Seam<PlacingStart(const FloorPlaceItemData&)> beginPlacing;
  static inline Seam<void()> hidePlaceHolders;
  // Scrolls the column to the record's plant, if it stands on screen, with
  // the plant `offset` floors from the view's middle.
  static inline Seam<void(const PlantData&, float offset)> moveToPlant;
  static inline Seam<void()> updateFloorLock;
  // The scroll is at the top or bottom of the column (the customisation arrows).
  static inline Seam<bool()> isOnTop;
  static inline Seam<bool()> isOnBottom;
  static inline Seam<QGraphicsItem*()> mover;
  static inline Seam<float()> firstBoardY;
  static inline Seam<float()> spacing;
  // Brings a point of the container (its world position) into view.
  static inline Seam<void(float x, float y)> moveTo;
  static inline Seam<void(int shelfIndex)> setShelf;
  static inline Seam<void(int shelfIndex)> showShelfPreview;
  static inline Seam<void()> hideShelfPreview;
  // The customisation panel: the column slides by `floors` (snapping to a
  // floor or not), and one plant is selected (null: none).
  static inline Seam<void(float floors, bool snapping)> moveFloorBy;
  static inline Seam<void(const PlantData*)> selectPlant;
  // The planters: the record's own pointer while its plant stands on screen
  // (else null), and its planter's colour (1-based) and pattern, changed and
  // stored, or their previews hidden.
  static inline Seam<std::shared_ptr<PlantData>(const PlantData&)> shownPlant;
  static inline Seam<void(const PlantData&, int oneBased)> changePlanterColor;
  static inline Seam<void(const PlantData&, int pattern)> changePattern;
  static inline Seam<void(const PlantData&)> hidePlanterLooks;
};

}  // namespace verdelle
