// The earnings engine: the per-frame visit of every plant record, the
// production tick, the multiplier and the production-per-second figures.
#include "economy/Earnings.h"

#include <cmath>

#include "core/Main.h"
#include "core/SceneViews.h"
#include "economy/Bubbles.h"
#include "garden/DecorationPowers.h"
#include "platform/Device.h"

namespace verdelle {

void Earnings::UpdateEarnings(GameData& data) { UpdateEarnings(data, Main::time()); }

void Earnings::UpdateEarnings(GameData& data, float now) {
  if (!data.worlds) return;
  for (auto& [number, world] : *data.worlds) {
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
          plant.insideIsland = data.currentIsland;
        }
        // The tick check's first test, here so that a record not yet due costs
        // one comparison and no call.
        if (now >= plant.nextTime) UpdateBubblesPerSecond(plant, now);
      }
    }
  }
}

void Earnings::UpdateBubblesPerSecond(PlantData& record, float now) {
  if (now < record.nextTime) return;
  // One tick per frame at most: a plant that fell behind catches up frame by frame.
  record.nextTime += record.interval;
  record.interval = static_cast<float>(DecorationPowers::Current(9));
  const double amount = AddBubbles(record);
  if (record.plant) record.plant->PlayProductionEffect(amount);
}

double Earnings::AddBubbles(PlantData& record) {
  GameData* data = Main::data.get();
  if (!data) return 0.0;
  GameData_Island* island = record.insideIsland ? record.insideIsland : data->currentIsland;
  if (!island) return 0.0;
  const double amount = record.value * island->boosterProduction * GetMultiplier(*data);
  // Only plants on screen credit oxygen; away earnings pay for the others.
  if (record.plant) Bubbles::Update(island->bubbleType, amount);
  if (island->bubbleType == BubbleType::Green) data->levelValue += amount * DecorationPowers::Current(7);
  return amount;
}

double Earnings::GetMultiplier(const GameData& data) {
  const DateTime now = Device::clock().UtcNow();
  int x = 0;
  if (data.multi_2_expiration > now) x += 2;
  if (data.multi_4_expiration > now) x += 4;
  if (data.multi_10_expiration > now) x += 10;
  if (data.multi_50_expiration > now) x += 50;
  return x == 0 ? 2.0 : 2.0 * x;
}

double Earnings::GetEarningsPerSec(const GameData_World& world) {
  double sum = 0.0;
  if (!world.plants) return sum;
  for (const auto& [index, records] : *world.plants) {
    if (!records) continue;
    for (const auto& record : *records)
      if (record) sum += record->value;
  }
  return sum;
}

double Earnings::GetWorldsEarningsPerSecond(const GameData_Island& island) {
  const GameData* data = Main::data.get();
  if (!data) return 0.0;
  const auto booster = island.GetBooster(BoosterType::OfflineEarnings);
  const int32_t level = booster ? booster->level : 1;
  double sum = 0.0;
  for (int32_t w = 0; w <= 2; ++w) {
    const GameData_World* world = data->World(w);
    if (!world) continue;
    sum += std::ceil(GetEarningsPerSec(*world) * static_cast<double>(5 * level + 5) * 0.01);
  }
  return sum;
}

}  // namespace verdelle
