// The shop's catalogue.
#include "menus/ShopCatalogue.h"

#include "services/LogEvents.h"

namespace verdelle {

using T = InventoryItemType;

// Keeps the shop's price lists as constant tables built on first use, so the references and
// pointers handed out stay valid while the program runs. A row's position is its pack number and
// also its index into the matching LogEvents labels, so moving a row means moving its label too.
// The lookups at the end turn a pack number into a row or null.
const std::array<ShopCatalogue::ItemPack, 6>& ShopCatalogue::Multipliers() {
  static const std::array<ItemPack, 6> packs = {{
      {40, T::Multiplier2_1h, LogEvents::kMultiplierSinks[0]},
      {200, T::Multiplier2_12h, LogEvents::kMultiplierSinks[1]},
      {1800, T::Multiplier4_7d, LogEvents::kMultiplierSinks[2]},
      {160, T::Multiplier10_1h, LogEvents::kMultiplierSinks[3]},
      {900, T::Multiplier10_12h, LogEvents::kMultiplierSinks[4]},
      {2000, T::Multiplier50_1h, LogEvents::kMultiplierSinks[5]},
  }};
  return packs;
}

const std::array<ShopCatalogue::ItemPack, 3>& ShopCatalogue::TimeJumps() {
  static const std::array<ItemPack, 3> packs = {{
      {20, T::TimeJump1h, LogEvents::kTimeJumpSinks[0]},
      {100, T::TimeJump8h, LogEvents::kTimeJumpSinks[1]},
      {1800, T::TimeJump3d, LogEvents::kTimeJumpSinks[2]},
  }};
  return packs;
}

// The seconds come to 1 hour, 8 hours, then 1, 3, 7 and 14 days: 28800 is 8 x 3600 and 1209600 is
// 14 x 86400.
const std::array<ShopCatalogue::OxygenPack, 6>& ShopCatalogue::Oxygen() {
  static const std::array<OxygenPack, 6> packs = {{
      {20, 3600, LogEvents::kOxygenPackSinks[0]},
      {150, 28800, LogEvents::kOxygenPackSinks[1]},
      {430, 86400, LogEvents::kOxygenPackSinks[2]},
      {1200, 259200, LogEvents::kOxygenPackSinks[3]},
      {2700, 604800, LogEvents::kOxygenPackSinks[4]},
      {5000, 1209600, LogEvents::kOxygenPackSinks[5]},
  }};
  return packs;
}

const ShopCatalogue::ItemPack* ShopCatalogue::Multiplier(int pack) {
  // The range is tested before the cast, because -1 would become a huge index. The 6 repeats the
  // array's size and has to change with it.
  return pack >= 0 && pack < 6 ? &Multipliers()[static_cast<size_t>(pack)] : nullptr;
}

const ShopCatalogue::ItemPack* ShopCatalogue::TimeJump(int pack) {
  return pack >= 0 && pack < 3 ? &TimeJumps()[static_cast<size_t>(pack)] : nullptr;
}

const ShopCatalogue::OxygenPack* ShopCatalogue::OxygenAt(int index) {
  return index >= 0 && index < 6 ? &Oxygen()[static_cast<size_t>(index)] : nullptr;
}

}  // namespace verdelle
