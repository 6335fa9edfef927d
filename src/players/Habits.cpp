// A simulated player's habits, on the rules a row's button shows.
#include "players/Habits.h"

#include "core/GameData.h"
#include "players/PlayerCounts.h"
#include "players/PlayerHands.h"

namespace verdelle {
namespace {

using S = UpgradeButtonState;

// A row's state as its button would show it now.
S StateNow(PlantRow& row) {
  row.UpdateButton();
  return row.state;
}

// Levels bought in one turn at most, so a turn ends even when prices are tiny.
constexpr int kLevelsPerTurn = 50;

}  // namespace

void Habits::TakeLevelUp(PlayerHands& hands, PlayerCounts& counts) {
  if (hands.LevelUp()) ++counts.levelUps;
}

void Habits::GrowSeeds(PlayerHands& hands, PlayerCounts& counts) {
  for (PlantRow* row : hands.Rows()) {
    if (StateNow(*row) != S::AccelerateAvailable || !row->data || !row->data->plant) continue;
    hands.Press(*row);
    ++counts.accelerated;
  }
}

void Habits::PlaceSeeds(PlayerHands& hands, PlayerCounts&) {
  for (PlantRow* row : hands.Rows()) {
    if (StateNow(*row) != S::PlantFree) continue;
    if (!hands.HasFreePlace()) break;
    hands.Press(*row);
    hands.PlaceWaiting();
  }
}

void Habits::BuyNewKinds(PlayerHands& hands, PlayerCounts& counts) {
  for (PlantRow* row : hands.Rows()) {
    if (StateNow(*row) != S::PlantBuyAvailable || !hands.HasFreePlace()) continue;
    hands.Press(*row);
    ++counts.bought;
    if (hands.HasFreePlace()) hands.PlaceWaiting();
  }
}

void Habits::BuyFloorWhenFull(PlayerHands& hands, PlayerCounts& counts) {
  if (!hands.HasFreePlace() && hands.BuyFloor()) ++counts.floorsBought;
}

void Habits::LevelCheapest(PlayerHands& hands, PlayerCounts& counts) {
  for (int n = 0; n < kLevelsPerTurn; ++n) {
    PlantRow* cheapest = nullptr;
    for (PlantRow* row : hands.Rows()) {
      if (StateNow(*row) != S::UpgradeAvailable) continue;
      if (!cheapest || row->price < cheapest->price) cheapest = row;
    }
    if (!cheapest) break;
    hands.Press(*cheapest);
    ++counts.levelled;
  }
}

void Habits::CollectAwayEarnings(PlayerHands& hands, PlayerCounts& counts) {
  if (hands.CollectAwayEarnings()) ++counts.awayCollected;
}

void Habits::TapBestPlant(PlayerHands& hands, PlayerCounts& counts) {
  PlantData* best = nullptr;
  for (PlantData* record : hands.Standing())
    if (record->level > 0 && (!best || record->value > best->value)) best = record;
  if (best && hands.Tap(*best)) ++counts.taps;
}

}  // namespace verdelle
