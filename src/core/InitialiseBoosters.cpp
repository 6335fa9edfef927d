// Booster start-up after a load: the records first, their timers and prices after.
#include "core/InitialiseBoosters.h"

#include "core/GameDataPort.h"

namespace verdelle {

void InitialiseBoosters(GameData& data, std::vector<std::string>* notes) {
  GameData_Island* island = data.currentIsland;
  if (!island) return;
  struct Slot {
    std::shared_ptr<GameData_Booster>& booster;
    BoosterType type;
    const char* name;
  };
  const Slot slots[] = {
      {island->reloadBoosters, BoosterType::ReloadBoosters, "reloadBoosters"},
      {island->fertilizer, BoosterType::Fertilizer, "fertilizer"},
      {island->watering, BoosterType::Watering, "watering"},
      {island->repellant, BoosterType::Repellant, "repellant"},
      {island->offlineEarnings, BoosterType::OfflineEarnings, "offlineEarnings"},
  };
  for (const Slot& slot : slots) {
    if (!slot.booster) {
      slot.booster = GameDataPort::NewBooster(slot.type);
      if (notes) notes->push_back(std::string("booster ") + slot.name + " was missing: created as for a new game");
    }
    // The booster behaviour joins here: create the booster's timer from its
    // store key and compute its price and value at its level.
  }
}

}  // namespace verdelle
