// The things a simulated player does in a turn, one function each, so a
// player is a list of habits and a new ability (a booster, a time jump, the
// daily calendar) is one more function.
#pragma once

namespace verdelle {

class PlayerHands;
struct PlayerCounts;

class Habits {
 public:
  using Habit = void (*)(PlayerHands& hands, PlayerCounts& counts);

  // The level-up button whenever the bar is full, with the plain reward.
  static void TakeLevelUp(PlayerHands& hands, PlayerCounts& counts);
  // Every seed standing on a shelf grows at once (it is free).
  static void GrowSeeds(PlayerHands& hands, PlayerCounts& counts);
  // Seeds bought or taken earlier go on the first free places.
  static void PlaceSeeds(PlayerHands& hands, PlayerCounts& counts);
  // Of every level, kind and floor on offer, buys the one that will have
  // paid for itself soonest (counting the wait for the oxygen), again and
  // again; when that one cannot be paid yet, saves for it.
  static void BuyWhatPaysBackSoonest(PlayerHands& hands, PlayerCounts& counts);
  // The fertiliser, the watering and the repellant whenever they are ready.
  static void UseBoosters(PlayerHands& hands, PlayerCounts& counts);
  // Time jumps and multipliers as soon as they are in the inventory, one a turn.
  static void UseStoredItems(PlayerHands& hands, PlayerCounts& counts);
  // Today's calendar day, whenever one is due.
  static void TakeDailyReward(PlayerHands& hands, PlayerCounts& counts);
  // Away earnings waiting on return.
  static void CollectAwayEarnings(PlayerHands& hands, PlayerCounts& counts);
  // One tap on the most productive plant.
  static void TapBestPlant(PlayerHands& hands, PlayerCounts& counts);
};

}  // namespace verdelle
