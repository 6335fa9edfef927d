// Booster start-up after a load: the records first, their timers and prices after.
#include "core/InitialiseBoosters.h"

#include "core/GameDataPort.h"

namespace verdelle {

void InitialiseBoosters(GameData& data, std::vector<std::string>* notes) {
  GameData_Island* island = data.currentIsland;
  if (!island) return;
  for (const char* name : GameDataPort::AddMissingBoosters(*island)) {
    if (notes) notes->push_back(std::string("booster ") + name + " was missing: created as for a new game");
  }
  // Prices and values from the levels; timers wait for StartBoosters.
  for (auto* b : {&island->reloadBoosters, &island->fertilizer, &island->watering, &island->repellant,
                  &island->offlineEarnings})
    if (*b) (*b)->UpdatePrice();
}

void StartBoosters(GameData& data) {
  GameData_Island* island = data.currentIsland;
  if (!island) return;
  for (auto* b : {&island->reloadBoosters, &island->fertilizer, &island->watering, &island->repellant,
                  &island->offlineEarnings})
    if (*b) (*b)->Initialize();
}

}  // namespace verdelle
