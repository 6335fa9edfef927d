// What the bottom panel and the top bar ask of the column of shelves
// (FloorBase), which binds these; without it there are no floors.
#pragma once

#include "core/Seam.h"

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
  // Scrolls the column to the record's plant, if it stands on screen.
  static inline Seam<void(const PlantData&)> moveToPlant;
  static inline Seam<void()> updateFloorLock;
  // The scroll is at the top or bottom of the column (the customisation arrows).
  static inline Seam<bool()> isOnTop;
  static inline Seam<bool()> isOnBottom;
};

}  // namespace verdelle
