// What the shop sells, fixed in the program: multipliers, time jumps and
// oxygen packs with their crystal prices and the labels their spending is
// reported under (several labels carry other numbers than the price; both
// stand as they have always been).
#pragma once

#include <array>
#include <cstdint>

#include "core/GameData.h"

namespace verdelle {

class ShopCatalogue {
 public:
  struct ItemPack {
    int32_t crystals;
    InventoryItemType gives;
    const char* label;
  };
  struct OxygenPack {
    int32_t crystals;
    double seconds;  // of away earnings
    const char* label;
  };

  static const std::array<ItemPack, 6>& Multipliers();
  static const std::array<ItemPack, 3>& TimeJumps();
  static const std::array<OxygenPack, 6>& Oxygen();
  // Null for a pack number outside the list.
  static const ItemPack* Multiplier(int pack);
  static const ItemPack* TimeJump(int pack);
  static const OxygenPack* OxygenAt(int index);

  // The free-crystals offer's amount.
  static constexpr int32_t kFreeCrystals = 10;
};

}  // namespace verdelle
