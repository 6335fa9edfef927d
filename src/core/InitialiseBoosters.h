// Start-up of the five boosters of the current island after a load.
#pragma once

#include <string>
#include <vector>

#include "core/GameData.h"

namespace verdelle {

// Makes sure the current island holds all five boosters, in the order
// reloadBoosters, fertilizer, watering, repellant, offlineEarnings; a missing
// one gets its new-game record. `notes` receives one line per created booster.
void InitialiseBoosters(GameData& data, std::vector<std::string>* notes = nullptr);

// The game's start of those boosters, once `data` is Main::data: their
// prices read the current world's powers and a resumed fertilizer sets the
// current island's factor. Tools that only read a save never start them, so
// their timers never touch its store.
void StartBoosters(GameData& data);

}  // namespace verdelle
