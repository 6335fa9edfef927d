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

  // Bounds of the counts the scene builds from. A copy of a kind is made when
  // the one before reaches level 50, and from copy 156 on the price of a level
  // no longer fits a double (effective level 7795); floors hold every copy of
  // every kind of the largest world and every decoration, plus the one for sale.
  static constexpr int32_t kMaxCopiesPerKind = 156;
  static constexpr int32_t kMaxPlantKinds = 256;  // per world; the catalogue has about 60
  static constexpr int32_t kMaxDecorations = 64;  // per world; the catalogue has 15
  static constexpr int32_t kMaxFloors = 2500;
  static constexpr int32_t kMaxInventoryItems = 10000;
  static constexpr int32_t kMaxPlantLevel = 50;

  // Values no game writes — non-finite or negative balances, levels below 1,
  // counts past the bounds above — set to the nearest value the game can hold.
  // Each change is one note; a load that needed one keeps the text it read.
  static void RepairDamage(GameData& data, Notes* notes = nullptr);
};

}  // namespace verdelle
