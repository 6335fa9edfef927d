// Buying in the shop.
#include "menus/ShopPurchase.h"

#include <cmath>

#include "core/Main.h"
#include "core/StringExtension.h"
#include "economy/Bubbles.h"
#include "economy/Earnings.h"
#include "economy/TimeJump.h"
#include "services/LogEvents.h"

namespace verdelle {

// Decides and carries out crystal purchases, from the first press to the delivered goods. Ask only
// compares the price with the balance; the buying methods go through Charge, which checks again
// because the balance may have changed while the question was open. Items are returned to the
// caller, while oxygen is credited here.
ShopPurchase::Press ShopPurchase::Ask(const GameData& data, int32_t crystals) {
  return data.crystals < crystals ? Press::NeedCrystals : Press::Confirm;
}

bool ShopPurchase::Charge(GameData& data, int32_t crystals) {
  // A negative price is refused because subtracting it would add crystals. A balance equal to the
  // price is enough: 50 crystals pay for a pack of 50 and leave 0.
  if (crystals < 0 || data.crystals < crystals) return false;
  data.crystals -= crystals;
  return true;
}

std::shared_ptr<GameData_InventoryItem> ShopPurchase::Confirm(GameData& data, const ShopCatalogue::ItemPack& pack) {
  if (!Charge(data, pack.crystals)) return nullptr;
  LogEvents::CrystalsSpent(pack.label);
  return std::make_shared<GameData_InventoryItem>(GameData_InventoryItem{pack.gives});
}

std::shared_ptr<GameData_InventoryItem> ShopPurchase::BuyGuided(GameData& data) {
  const ShopCatalogue::ItemPack& pack = ShopCatalogue::Multipliers()[0];
  if (!Charge(data, pack.crystals)) return nullptr;
  return std::make_shared<GameData_InventoryItem>(GameData_InventoryItem{pack.gives});
}

double ShopPurchase::OxygenAmount(const GameData& data, const ShopCatalogue::OxygenPack& pack) {
  // With no current island the rate counts as 0. A pack of 3600 seconds at 2 per second gives
  // 7200.
  return pack.seconds * (data.currentIsland ? Earnings::GetWorldsEarningsPerSecond(*data.currentIsland) : 0.0);
}

ShopPurchase::Oxygen ShopPurchase::ConfirmOxygen(GameData& data, int index, double* credited) {
  const ShopCatalogue::OxygenPack* pack = ShopCatalogue::OxygenAt(index);
  if (!pack || !data.currentIsland) return Oxygen::Refused;
  const double amount = OxygenAmount(data, *pack);
  if (!std::isfinite(amount)) return Oxygen::Refused;
  // The charge follows every refusal, so no later step can fail and leave crystals taken without
  // oxygen. `credited` is written only on success.
  if (!Charge(data, pack->crystals)) return Oxygen::NeedCrystals;
  Bubbles::Update(data.currentIsland->bubbleType, amount);
  if (credited) *credited = amount;
  LogEvents::CrystalsSpent(pack->label);
  LogEvents::BuyOxygenPack(index);
  LogEvents::CrystalSpent(pack->crystals);
  return Oxygen::Bought;
}

std::string ShopPurchase::TimeJumpLabel(const GameData& data, double seconds) {
  return "<sprite=0> " + StringExtension::ToCurrency(TimeJump::AmountFor(data, seconds));
}

}  // namespace verdelle
