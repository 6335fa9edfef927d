// What a time jump is: its length, its label, and what it pays.
#pragma once

#include <string>

#include "core/GameData.h"

namespace verdelle {

class TimeJump {
 public:
  static bool Is(InventoryItemType type);
  // Seconds of the jump; 0 for any other kind.
  static double Seconds(InventoryItemType type);
  // "+1 小时", "+8 小时", "+3 天"; empty for any other kind.
  static std::string Label(InventoryItemType type);
  // The away earnings of that time at the rates of this moment: seconds x
  // the away-earnings rate x the running multiplier.
  static double Amount(const GameData& data, InventoryItemType type);
  // The same for a length in seconds (the shop's labels).
  static double AmountFor(const GameData& data, double seconds);
};

}  // namespace verdelle
