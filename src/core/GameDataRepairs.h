// Repairs of loaded states: what older or damaged documents lack, rebuilt so
// the rest of the game can rely on it.
#pragma once

#include <string>
#include <vector>

#include "core/GameData.h"

namespace verdelle {

class GameDataRepairs {
 public:
  using Notes = std::vector<std::string>;  // one line per change, for reports

  // Island 0 and the current world must exist before anything can point at
  // them; a damaged document may lack either.
  static void EnsureIslandAndWorld(GameData& data, Notes* notes = nullptr);
  // Levels below 1 of the four levelled boosters, on every island, become 1
  // before the boosters compute their prices from them.
  static void RepairBoosterLevels(GameData& data, Notes* notes = nullptr);
  // The repairs run after every load, in their fixed order.
  static void Apply(GameData& data, Notes* notes = nullptr);
  // Inventory entries that are null or of a type this game does not know are
  // kept in the document as they are and skipped by the game; this lists them.
  static void ListUnusableInventoryItems(const GameData& data, Notes* notes);
};

}  // namespace verdelle
