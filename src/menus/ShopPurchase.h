// The rules of buying in the shop: whether a press asks for confirmation,
// the confirmed charge (the crystals are counted again at that moment), the
// guided first buy, the oxygen packs and the time-jump labels.
#pragma once

#include <memory>
#include <string>

#include "core/GameData.h"
#include "menus/ShopCatalogue.h"

namespace verdelle {

class ShopPurchase {
 public:
  enum class Press {
    Ignored,       // not a pack of the catalogue: a click only
    NeedCrystals,  // the tip; nothing is charged
    Confirm,       // ask, then Confirm() on yes
  };
  static Press Ask(const GameData& data, int32_t crystals);

  // The confirmed buy of an item pack; null (and nothing charged) when the
  // crystals no longer reach. The spending is reported under the pack's label.
  static std::shared_ptr<GameData_InventoryItem> Confirm(GameData& data, const ShopCatalogue::ItemPack& pack);
  // The tutorial's first buy of multiplier pack 0, without confirmation and
  // without a report; null when the crystals do not reach.
  static std::shared_ptr<GameData_InventoryItem> BuyGuided(GameData& data);

  // An oxygen pack is worth its seconds of the away-earnings rate, without
  // the production multiplier (unlike a time jump).
  static double OxygenAmount(const GameData& data, const ShopCatalogue::OxygenPack& pack);
  enum class Oxygen { Bought, NeedCrystals, Refused };
  // The confirmed buy of an oxygen pack: crystals counted again, charged,
  // the oxygen credited and the three reports sent. An amount that is not a
  // number is refused before anything is charged.
  static Oxygen ConfirmOxygen(GameData& data, int index, double* credited = nullptr);

  // "<sprite=0> " and what a jump of `seconds` would pay now.
  static std::string TimeJumpLabel(const GameData& data, double seconds);

 private:
  static bool Charge(GameData& data, int32_t crystals);
};

}  // namespace verdelle
