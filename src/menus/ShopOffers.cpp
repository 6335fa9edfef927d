// The shop's free offers.
#include "menus/ShopOffers.h"

namespace verdelle {

// Turns the day's reward state and video availability into one set of display values, then settles
// finished videos against the same rewards. Each grant method asks Got() first and gives nothing
// while that is false. Crystals go straight into the balance, while items are handed back for the
// caller to deal with.
ShopOffers ShopOffers::Decide(GameData& data, bool tutorialOnShopTab,
                              const std::function<bool(AdRewardSource)>& canShow) {
  ShopOffers o;
  // The && order means canShow is not asked about an offer that CanGetToday() already refuses.
  o.freeCrystal = data.freeCrystal()->CanGetToday() && canShow(AdRewardSource::FreeCrystal);
  o.freeTimeJump = data.freeTimeJump()->CanGetToday() && canShow(AdRewardSource::FreeTimeJump);
  o.freeMultiplier =
      data.freeMultiplier()->CanGetToday() && !tutorialOnShopTab && canShow(AdRewardSource::FreeMultiplier);
  o.freeMultiplierLabel = "免费领取\n" + data.freeMultiplier()->countString();
  o.firstMultiplier = !o.freeMultiplier;
  o.firstTimeJump = !o.freeTimeJump;
  o.contentHeight = o.freeCrystal ? kHeightWithFreeCrystals : kHeight;
  return o;
}

bool ShopOffers::FreeCrystalsGranted(GameData& data, int32_t amount) {
  // A false here leaves the balance as it was.
  if (!data.freeCrystal()->Got()) return false;
  data.crystals += amount;
  return true;
}

std::shared_ptr<GameData_InventoryItem> ShopOffers::FreeTimeJumpGranted(GameData& data) {
  if (!data.freeTimeJump()->Got()) return nullptr;
  return std::make_shared<GameData_InventoryItem>(GameData_InventoryItem{InventoryItemType::TimeJump1h});
}

std::shared_ptr<GameData_InventoryItem> ShopOffers::FreeMultiplierGranted(GameData& data) {
  if (!data.freeMultiplier()->Got()) return nullptr;
  return std::make_shared<GameData_InventoryItem>(GameData_InventoryItem{InventoryItemType::Multiplier2_1h});
}

}  // namespace verdelle
