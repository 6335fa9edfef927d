// The five boosters of the current island after a load.
#pragma once

#include <string>
#include <vector>

#include "core/GameData.h"

namespace verdelle {

// Makes sure the current island holds all five boosters, in the order
// reloadBoosters, fertilizer, watering, repellant, offlineEarnings; a missing
// one gets its new-game record. `notes` receives one line per created booster.
// Their timers and prices wait for the game's start (Main's startBoosters hook).
void InitialiseBoosters(GameData& data, std::vector<std::string>* notes = nullptr);

}  // namespace verdelle
