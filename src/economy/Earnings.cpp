// The earnings engine: the per-frame visit of every plant record, the
// production tick, the multiplier and the production-per-second figures.
#include <cmath>

#include "core/GameData.h"
#include "core/Main.h"
#include "core/SceneViews.h"
#include "garden/DecorationPowers.h"
#include "platform/Device.h"

namespace verdelle {

void GameData::UpdateEarnings() { UpdateEarnings(Main::time()); }

void GameData::UpdateEarnings(float now) {
  if (!worlds) return;
  for (auto& [number, world] : *worlds) {
    if (!world || !world->plants) continue;
    for (auto& [index, records] : *world->plants) {
      if (!records) continue;
      for (auto& record : *records) {
        if (!record) continue;
        PlantData& plant = *record;
        if (!plant.insideWorld) {
          // Plants start out of step with one another.
          plant.insideWorld = world.get();
          plant.nextTime = now + Device::random().Value();
          plant.insideIsland = currentIsland;
        }
        // The tick check's first test, here so that a record not yet due costs
        // one comparison and no call.
        if (now >= plant.nextTime) plant.UpdateBubblesPerSecond(now);
      }
    }
  }
}

void PlantData::UpdateBubblesPerSecond(float now) {
  if (now < nextTime) return;
  // One tick per frame at most: a plant that fell behind catches up frame by frame.
  nextTime += interval;
  interval = static_cast<float>(DecorationPowers::Current(9));
  const double amount = AddBubbles();
  if (plant) plant->PlayProductionEffect(amount);
}

double PlantData::AddBubbles() {
  GameData* data = Main::data.get();
  if (!data) return 0.0;
  GameData_Island* island = insideIsland ? insideIsland : data->currentIsland;
  if (!island) return 0.0;
  const double amount = value * island->boosterProduction * data->GetMultiplier();
  // Only plants on screen credit oxygen; away earnings pay for the others.
  if (plant) Main::UpdateBubbles(island->bubbleType, amount);
  if (island->bubbleType == BubbleType::Green) data->levelValue += amount * DecorationPowers::Current(7);
  return amount;
}

double GameData::GetMultiplier() const {
  const DateTime now = Device::clock().UtcNow();
  int x = 0;
  if (multi_2_expiration > now) x += 2;
  if (multi_4_expiration > now) x += 4;
  if (multi_10_expiration > now) x += 10;
  if (multi_50_expiration > now) x += 50;
  return x == 0 ? 2.0 : 2.0 * x;
}

double GameData_World::GetEarningsPerSec() const {
  double sum = 0.0;
  if (!plants) return sum;
  for (const auto& [index, records] : *plants) {
    if (!records) continue;
    for (const auto& record : *records)
      if (record) sum += record->value;
  }
  return sum;
}

double GameData_Island::GetWorldsEarningsPerSecond() const {
  const GameData* data = Main::data.get();
  if (!data) return 0.0;
  const auto booster = GetBooster(BoosterType::OfflineEarnings);
  const int32_t level = booster ? booster->level : 1;
  double sum = 0.0;
  for (int32_t w = 0; w <= 2; ++w) {
    const GameData_World* world = data->World(w);
    if (!world) continue;
    sum += std::ceil(world->GetEarningsPerSec() * static_cast<double>(5 * level + 5) * 0.01);
  }
  return sum;
}

}  // namespace verdelle
