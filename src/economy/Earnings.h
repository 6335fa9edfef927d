// The earnings engine: the per-frame visit of every plant record, the
// production tick, the multiplier and the production-per-second figures.
#pragma once

#include "core/GameData.h"

namespace verdelle {

class Earnings {
 public:
  // The per-frame earnings step, at the frame's game time (Main::time()).
  static void UpdateEarnings(GameData& data);
  static void UpdateEarnings(GameData& data, float now);
  // The tick check of one record at game time `now`; at most one tick per call.
  static void UpdateBubblesPerSecond(PlantData& record, float now);
  // One tick's production; returns the amount (value x booster x multiplier).
  static double AddBubbles(PlantData& record);
  // The production multiplier now: 2, or twice the sum of the running factors.
  static double GetMultiplier(const GameData& data);
  // Production per second of every record of a world, shown or not, at multiplier 1.
  static double GetEarningsPerSec(const GameData_World& world);
  // The away-earnings rate over the unlocked worlds, per second.
  static double GetWorldsEarningsPerSecond(const GameData_Island& island);
};

}  // namespace verdelle
