// What the developer test panel does to the game's state, apart from the
// screens that show it. Texts are decimal numbers; anything else, negative
// numbers included, counts as 0.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/DateTime.h"

namespace verdelle {

struct GameData;
class KeyValueStore;

struct TestOperations {
  static int64_t Parse(std::string_view text);

  static void ChangedLevel(GameData& data, std::string_view text);
  // Ten levels more, with the progress of the new level from its start.
  static void Add10Levels(GameData& data);
  static double LevelValueMax(int32_t level);
  // Saturates at the largest crystal count.
  static void AddCrystal(GameData& data, int64_t crystals);
  // The calendar at `day`, last claimed a day before `nowLocal`.
  static void ChangedDailyRewards(std::string_view text, DateTime nowLocal);
  // The calendar at `day` and the special kind `type` joined to world 0's
  // list; false when the catalogue has no such kind or the list has it already.
  static bool AddSpecialPlant(GameData& data, int32_t type, int32_t day);
  // Ends the current island's reload, fertiliser, watering and repellent waits.
  static void ReloadBooster(GameData& data);
  // The shop's free offers counted as revealed a minute ago.
  static void RevealShop(GameData& data, DateTime nowUtc);

  // Deletes the save files of `dataDir`, empties the store and saves it, and
  // answers the record of a new game.
  static std::unique_ptr<GameData> ResetAll(KeyValueStore& store, const std::string& dataDir);

  static constexpr int32_t kGardenerCrystals = 2800;
};

}  // namespace verdelle
