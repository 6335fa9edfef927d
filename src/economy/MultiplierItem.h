// Using a multiplier item from the inventory.
#pragma once

#include "core/GameData.h"

namespace verdelle {

class MultiplierItem {
 public:
  // Starts or extends the item's multiplier run; time jumps and the shop entry do nothing here.
  static void Activate(const GameData_InventoryItem& item);
};

}  // namespace verdelle
