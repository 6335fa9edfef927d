// The map's world entries: states, prices, buying and entering.
#include "garden/WorldEntry.h"

#include <algorithm>
#include <memory>

#include "core/GameData.h"
#include "core/Main.h"
#include "economy/Bubbles.h"
#include "garden/PlantInfoManager.h"
#include "services/LogEvents.h"

namespace verdelle {
namespace {

// Works out from the level, the owned worlds and the bubble balance what a map entry shows, and
// carries out the tap that follows from it. Open evaluates afresh and passes the evaluated price
// to Buy, so the amount charged is the amount shown for that state. Buying does not enter the
// world: a later tap finds it owned and evaluates to Enter. Without a current island the balance
// counts as zero.
double Balance(const GameData& data) { return data.currentIsland ? data.currentIsland->bubbles : 0.0; }

// For sale at `price`: the look follows the balance, the tap wants more than the price.
WorldEntry::Evaluation ForSale(const GameData& data, double price) {
  const double balance = Balance(data);
  WorldEntry::Evaluation e;
  e.price = price;
  e.state = balance >= price ? WorldState::BuyAvailable : WorldState::BuyNotAvailable;
  e.tap = price < balance ? WorldEntry::Tap::Buy : WorldEntry::Tap::NeedOxygen;
  return e;
}

}  // namespace

bool WorldEntry::Owned(const GameData& data, int32_t world) { return data.World(world) != nullptr; }

int32_t WorldEntry::OwnedCount(const GameData& data) {
  int32_t n = 0;
  for (int32_t w = 0; w < kWorldCount; ++w) n += Owned(data, w) ? 1 : 0;
  return n;
}

int32_t WorldEntry::FirstShelf(int32_t world) { return world == 2 ? 6 : world == 1 ? 3 : 0; }

WorldEntry::Evaluation WorldEntry::Evaluate(const GameData& data, int32_t world, bool comingSoon) {
  // Tested before ownership, so a coming-soon entry stays locked even for an owned world. The
  // default evaluation has no price and its tap does nothing.
  if (comingSoon || world < 0 || world >= kWorldCount) return {};
  if (world == 0 || Owned(data, world)) return {WorldState::Unlocked, 0, Tap::Enter};
  if (world == 1) {
    if (data.level >= kLevel1) return ForSale(data, kPrice1);
    return {WorldState::LockedKnown, 0, Tap::NeedLevel};
  }
  // Both conditions must hold before world 2 is known: at level 200 without world 1 the tap asks
  // for world 1, with it for a higher level, and from 245 the world is for sale.
  if (data.level < kLevel1 || !Owned(data, 1)) return {WorldState::LockedUnknown, 0, Tap::NeedWorld1};
  if (data.level < kLevel2) return {WorldState::LockedKnown, 0, Tap::NeedLevel};
  return ForSale(data, kPrice2);
}

WorldEntry::Result WorldEntry::Open(GameData& data, int32_t world, bool comingSoon) {
  const Evaluation e = Evaluate(data, world, comingSoon);
  Result r{e.tap, false};
  if (e.tap == Tap::Buy) Buy(data, world, e.price);
  if (e.tap == Tap::Enter) r.switched = Enter(data, world);
  return r;
}

void WorldEntry::Buy(GameData& data, int32_t world, double price) {
  Bubbles::Update(BubbleType::Green, -price);
  if (!data.worlds) data.worlds.emplace();
  auto record = std::make_shared<GameData_World>();
  record->shelf = FirstShelf(world);
  data.worlds->set(world, record);
  PlantInfoManager::UpdateValues(world);
  if (!data.shelvesBought) data.shelvesBought.emplace();
  auto& shelves = *data.shelvesBought;
  // The style may already have been bought, and the list keeps each style once.
  if (std::find(shelves.begin(), shelves.end(), record->shelf) == shelves.end()) shelves.push_back(record->shelf);
  if (world == 1) LogEvents::World2Unlocked();
  if (world == 2) LogEvents::World3Unlocked();
}

bool WorldEntry::Enter(GameData& data, int32_t world) {
  if (data.world == world) return false;
  // Reported before data.world is overwritten, because the report needs the world being left.
  LogEvents::MoveToWorld(data.world, world);  // reported 1-based
  data.world = world;
  // Must change together with data.world: other code reads the current world's record through this
  // pointer.
  data.currentWorld = data.World(world);
  return true;
}

}  // namespace verdelle
