// Spacing and amount of a plant's floating "+".
#include "garden/PlantPlus.h"

#include <cmath>

#include "core/GameData.h"
#include "core/Main.h"
#include "economy/Earnings.h"

namespace verdelle {

// A refused request leaves timePlus_ alone, so frequent requests cannot push the next "+" back.
// The start value of -1.0e9 lets a plant's first one through.
bool PlantPlus::TryShow(float now, float worldY) {
  if (std::fabs(worldY) > kOffScreen) return false;
  if (now - timePlus_ < kSpacing) return false;
  timePlus_ = now;
  return true;
}

double PlantPlus::Amount(const PlantData& record) {
  const GameData* data = Main::data.get();
  if (!data) return 0.0;
  // The record's own island sets the booster; the current island stands in only when it has none.
  const GameData_Island* island = record.insideIsland ? record.insideIsland : data->currentIsland;
  const double booster = island ? island->boosterProduction : 1.0;
  return record.value * booster * Earnings::GetMultiplier(*data);
}

}  // namespace verdelle
