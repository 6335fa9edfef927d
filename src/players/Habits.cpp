// A simulated player's habits, on the rules a row's button shows.
#include "players/Habits.h"

#include <limits>

#include "core/GameData.h"
#include "core/Main.h"
#include "garden/PlantInfo.h"
#include "garden/PlantLevels.h"
#include "players/PlayerCounts.h"
#include "players/PlayerHands.h"

namespace verdelle {
namespace {

using S = UpgradeButtonState;

// A row's state as its button would show it now.
S StateNow(PlantRow& row) {
  row.UpdateState();
  return row.state;
}

// Purchases in one turn at most, so a turn ends even when prices are tiny.
constexpr int kPurchasesPerTurn = 50;

double Oxygen() { return Main::data && Main::data->currentIsland ? Main::data->currentIsland->bubbles : 0.0; }

// Something to buy: a level, a kind, or a seed's room, each perhaps after the floor for sale.
struct Offer {
  PlantRow* row = nullptr;
  S state = S::MaxLevel;
  bool floorFirst = false;                                 // there is no free place: the floor for sale comes first
  double price = 0;                                        // everything it costs from now
  double gain = 0;                                         // production per tick it adds
  double score = std::numeric_limits<double>::infinity();  // seconds, in ticks, until it has paid back
};

// What each row offers now, and the best of them. Gains and income are per
// tick; the multiplier and the boosters scale both alike, so they leave the
// order unchanged.
Offer Best(PlayerHands& hands) {
  const FloorColumn& column = hands.Column();
  const int32_t level = Main::data ? Main::data->level : 1;
  const bool room = hands.HasFreePlace();
  const bool floorOnSale = column.ForSaleIndex() >= 0 && column.CanBuy(level);
  const double floorPrice = column.ForSalePrice();
  double income = 0;
  for (const PlantData* record : hands.Standing())
    if (record->level > 0) income += record->value;
  const double oxygen = Oxygen();

  Offer best;
  for (PlantRow* row : hands.Rows()) {
    Offer o;
    o.row = row;
    o.state = StateNow(*row);
    const int32_t rank = row->info().valueIndex;
    switch (o.state) {
      case S::UpgradeAvailable:
      case S::UpgradeNotAvailable: {
        if (!row->data) continue;
        o.price = row->price;
        o.gain = PlantLevels::GetValue(rank, row->data->level + 1) - row->data->value;
        break;
      }
      case S::PlantBuyAvailable:
      case S::PlantBuyNotAvailable:
      case S::PlantFree:
        // A new kind, or a seed that found no place: growing it is free, so it earns its first level's worth.
        if (!room && !floorOnSale) continue;
        o.floorFirst = !room;
        o.price = (o.state == S::PlantFree ? 0.0 : row->price) + (room ? 0.0 : floorPrice);
        o.gain = PlantLevels::GetValue(rank, 1);
        break;
      default: continue;
    }
    if (o.gain <= 0) continue;
    const double short_ = o.price - oxygen;
    const double wait = short_ <= 0 ? 0.0 : income > 0 ? short_ / income : std::numeric_limits<double>::infinity();
    o.score = wait + o.price / o.gain;
    if (o.score < best.score) best = o;
  }
  return best;
}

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

void Habits::BuyWhatPaysBackSoonest(PlayerHands& hands, PlayerCounts& counts) {
  for (int n = 0; n < kPurchasesPerTurn; ++n) {
    const Offer best = Best(hands);
    if (!best.row) return;
    const double oxygen = Oxygen();
    if (best.floorFirst) {
      // The floor is part of the price either way; the offer is weighed again with the room it makes.
      if (oxygen < hands.Column().ForSalePrice() || !hands.BuyFloor()) return;
      ++counts.floorsBought;
      continue;
    }
    if (oxygen < best.price) return;  // saving for it
    hands.Press(*best.row);
    if (best.state == S::UpgradeAvailable) {
      ++counts.levelled;
    } else {
      if (best.state != S::PlantFree) ++counts.bought;
      hands.PlaceWaiting();
    }
  }
}

void Habits::UseBoosters(PlayerHands& hands, PlayerCounts& counts) {
  for (const BoosterType type : {BoosterType::Fertilizer, BoosterType::Watering, BoosterType::Repellant})
    if (hands.UseBooster(type)) ++counts.boostersUsed;
}

void Habits::UseStoredItems(PlayerHands& hands, PlayerCounts& counts) {
  if (hands.UseStoredItem()) ++counts.itemsUsed;
}

void Habits::TakeDailyReward(PlayerHands& hands, PlayerCounts& counts) {
  if (hands.ClaimDailyReward()) ++counts.dailyClaimed;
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
