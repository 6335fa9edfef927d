// Rules of a decorations-tab row.
#include "menus/DecorationRow.h"

#include <algorithm>

#include "core/GameData.h"
#include "garden/DecorationInfo.h"

namespace verdelle {

// Picks a row's action by whether the world holds a record for its index. Take creates that
// record, after which For answers Place, and a repeated Take returns the same record.
DecorationRow::State DecorationRow::For(int32_t index, const GameData_World& world, bool guidingDecorationTab) {
  State s;
  if (guidingDecorationTab && index == 0) {
    s.guideColour = true;
    return s;
  }
  const auto* entry = world.decorations ? world.decorations->get(index) : nullptr;
  if (!entry || !*entry) return s;
  s.action = Action::Place;
  // A record fresh from Take has floor 0 but is not planted, so the floor alone would not do.
  s.placed = (*entry)->planted && (*entry)->floor >= 0;
  return s;
}

std::shared_ptr<DecorationData> DecorationRow::Take(GameData& data, const DecorationInfo& info) {
  GameData_World* world = data.currentWorld;
  if (!world) return nullptr;
  if (world->decorations) {
    if (const auto* entry = world->decorations->get(info.index); entry && *entry) return *entry;
  }
  if (info.index == 0) {
    if (!data.decorationsBought) data.decorationsBought.emplace();
    auto& owned = *data.decorationsBought;
    // The list belongs to the whole game, so taking decoration 0 in a second world must not add it
    // twice.
    if (std::find(owned.begin(), owned.end(), 0) == owned.end()) owned.push_back(0);
  }
  auto record = std::make_shared<DecorationData>();
  record->floor = 0;
  record->place = 0;
  record->planted = false;
  record->index = info.index;
  // The record keeps this address, so the info must outlive it.
  record->info = &info;
  record->insideWorld = world;
  record->insideIsland = data.currentIsland;
  world->AddDecorationData(record);
  return record;
}

}  // namespace verdelle
