// Rules of the storage room and of moving items between places.
#include "garden/StorageRoom.h"

#include "core/GameData.h"

namespace verdelle {

std::vector<FloorPlaceItemData> StorageRoom::Rows(const GameData_World& world, const FloorColumn* column,
                                                  bool withDecorations) {
  std::vector<FloorPlaceItemData> rows;
  auto consider = [&](FloorPlaceItemData item) {
    if (!item.planted() || !item.HasInfo()) return;
    // Without a column only the floor number decides. With one, a record that has a floor number
    // but is not found on the column is listed too.
    const bool stored = item.floor() < 0 || (column && !column->Find(item));
    if (stored) rows.push_back(std::move(item));
  };
  if (world.plants) {
    for (const auto& [kind, list] : *world.plants) {
      if (!list) continue;
      for (const auto& record : *list) {
        if (record) consider(FloorPlaceItemData(record));
      }
    }
  }
  if (withDecorations && world.decorations) {
    for (const auto& [index, record] : *world.decorations) {
      if (record) consider(FloorPlaceItemData(record));
    }
  }
  return rows;
}

void StorageRoom::Store(FloorColumn& column, const FloorPlaceItemData& item) {
  if (!item) return;
  column.Remove(item);
  item.SetPlace(-1, -1);
}

bool StorageRoom::Switch(FloorColumn& column, PlaceRef from, PlaceRef to) {
  const FloorPlaceItemData* moving = column.ItemAt(from);
  const FloorColumn::Floor* target = column.floor(to.floor);
  // Everything is checked before anything changes, so a refusal leaves the column as it was. A
  // null from ItemAt(to) refuses the move, while an empty item there is a free place and is
  // accepted.
  if (!moving || !*moving || !column.ItemAt(to) || !target || target->IsLocked() || from == to) return false;
  // Held by value, because the Remove and Place calls below change the column these pointers were
  // taken from.
  const FloorPlaceItemData mover = *moving;
  const FloorPlaceItemData other = *column.ItemAt(to);
  // Through the placing protocol, keeping whatever waits to be placed.
  const FloorPlaceItemData waiting = column.itemToPlace;
  // The target is cleared before the mover is placed, and the displaced item goes to the old place
  // only afterwards. With an empty target both steps are skipped.
  if (other) column.Remove(other);
  column.itemToPlace = mover;
  column.Place(to);
  if (other) {
    column.itemToPlace = other;
    column.Place(from);
  }
  // Placing used itemToPlace for the swapped items, so the item that was waiting is put back last.
  column.itemToPlace = waiting;
  return true;
}

}  // namespace verdelle
