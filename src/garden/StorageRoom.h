// The storage room as rules: which records it holds and lists, storing a
// record that stands on the column, and a dragged item's move to another
// place (swapping with what stands there).
#pragma once

#include <cstdint>
#include <vector>

#include "garden/FloorColumn.h"
#include "garden/FloorPlaceItemData.h"

namespace verdelle {

struct GameData_World;

class StorageRoom {
 public:
  // Planted records with a catalogue entry that stand on no place: stored
  // ones (floor < 0) and, when `column` is given, those it could not put up
  // (a damaged save), whose numbers are left as they are. Plants in the
  // world's map order, copies in list order, then decorations.
  static std::vector<FloorPlaceItemData> Rows(const GameData_World& world, const FloorColumn* column,
                                              bool withDecorations = true);
  static int32_t Count(const GameData_World& world, const FloorColumn* column, bool withDecorations = true) {
    return static_cast<int32_t>(Rows(world, column, withDecorations).size());
  }
  // Takes the record off its place; floor and place become -1. A record
  // that stands nowhere is stored all the same.
  static void Store(FloorColumn& column, const FloorPlaceItemData& item);
  // The item on `from` goes to `to`; what stood on `to` goes to `from`. Both
  // records take their new numbers. Refused (false) unless `from` holds an
  // item and `to` is an open place.
  static bool Switch(FloorColumn& column, PlaceRef from, PlaceRef to);
};

}  // namespace verdelle
