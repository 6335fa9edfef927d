// A world's away earnings, the share of them a player is paid, and the
// away-earnings cap.
#pragma once

#include <cstdint>

#include "core/DateTime.h"

namespace verdelle {

struct GameData_World;

class AwayEarnings {
 public:
  // ceil(earnings x (5L + 5) x 0.01), taken left to right, for the offline
  // booster at level L: what a world's counter on the map shows.
  static double Share(double oowEarnings, int32_t offlineLevel);
  // The share as paid by the offline popup: power 13 of `current` adds 2 %
  // (2.2 % with power 14) on top, without rounding again.
  static double Paid(double oowEarnings, int32_t offlineLevel, const GameData_World* current);
  // Hours of the cap before decoration power 0: 10 with the gardener, else
  // 8 with the map, else 48. Multiplier periods are cut to this length.
  static int32_t BaseCapHours();
  // Hours of away time `world` is paid for.
  static int32_t GetOOCap(const GameData_World& world);
  // The world's away earnings from its OOWTimestamp to `now` (UTC), before the booster's share.
  static void UpdateOOWEarnings(GameData_World& world, DateTime now);
};

}  // namespace verdelle
