// The boosters a load must find on the current island.
#include "core/InitialiseBoosters.h"

#include "core/GameDataPort.h"

namespace verdelle {

void InitialiseBoosters(GameData& data, std::vector<std::string>* notes) {
  GameData_Island* island = data.currentIsland;
  if (!island) return;
  for (const char* name : GameDataPort::AddMissingBoosters(*island)) {
    if (notes) notes->push_back(std::string("booster ") + name + " was missing: created as for a new game");
  }
}

}  // namespace verdelle
