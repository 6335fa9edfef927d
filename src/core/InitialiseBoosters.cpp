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
  // The booster behaviour joins here, in the same order: each booster's timer
  // from its store key, then its price and value at its level.
}

}  // namespace verdelle
