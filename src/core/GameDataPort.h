// The one-time port of the old layout, in which every value had a store key of
// its own; with an empty store it builds the state of a brand-new player.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameData.h"
#include "platform/KeyValueStore.h"

namespace verdelle {

class GameDataPort {
 public:
  // Reads the legacy keys (never deletes or rewrites them) into a fresh state.
  static std::unique_ptr<GameData> Build(const KeyValueStore& store);

  // The records the port creates, for a state that lacks them. A null store
  // gives every legacy key its default, i.e. the new-game record.
  static std::shared_ptr<GameData_Booster> NewBooster(BoosterType type, const KeyValueStore* store = nullptr);
  static std::shared_ptr<GameData_Island> NewIsland(const KeyValueStore* store = nullptr);
  static std::shared_ptr<GameData_World> NewWorld0(const KeyValueStore* store = nullptr);
  // Gives `island` a new-game record for each booster it lacks, in the order
  // reloadBoosters, fertilizer, watering, repellant, offlineEarnings; returns
  // the member names of those it created.
  static std::vector<const char*> AddMissingBoosters(GameData_Island& island);

  // Legacy "bubbles" and "levelValue" texts: a plain decimal number with '.',
  // whatever the locale; nullopt when the text is not one.
  static std::optional<double> ParseDecimal(std::string_view text);
  // The "plantDatas" text: {"list": [plant records]} grouped by kind in order
  // of first appearance. nullopt when the text is not such a document.
  static std::optional<InsertionMap<int32_t, std::optional<PlantList>>> ReadPlantDatas(std::string_view text);

  // Every key the port reads, in table order (for reports).
  static const std::vector<std::string>& LegacyKeys();
};

}  // namespace verdelle
