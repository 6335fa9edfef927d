// Reading the progression figures off a state.
#include "players/ProgressRow.h"

#include "core/GameData.h"
#include "economy/Earnings.h"
#include "garden/DecorationPowers.h"

namespace verdelle {

ProgressRow ProgressRow::Of(const GameData& data, double seconds) {
  ProgressRow r;
  r.seconds = seconds;
  r.level = data.level;
  r.crystals = data.crystals;
  r.oxygen = data.currentIsland ? data.currentIsland->bubbles : 0.0;
  r.worlds = data.worlds ? static_cast<int>(data.worlds->size()) : 0;
  const GameData_World* world = data.currentWorld;
  if (!world || !world->plants) return r;
  r.floors = world->floors;
  double live = 0;  // production per tick of the plants that earn while the game is open
  for (const auto& [kind, list] : *world->plants) {
    if (!list || list->empty()) continue;
    ++r.kinds;
    for (const auto& p : *list) {
      if (!p) continue;
      ++r.plants;
      r.levels += p->level;
      if (p->plant) live += p->value;
    }
  }
  const double booster = data.currentIsland ? data.currentIsland->boosterProduction : 1.0;
  r.perSecond = live * booster * Earnings::GetMultiplier(data) / DecorationPowers::Current(9);
  return r;
}

}  // namespace verdelle
