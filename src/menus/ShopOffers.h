// The shop's three free daily offers: which are shown (the ordinary first
// offer stands in for a hidden free one), the free multiplier's count, the
// content's height, and what a completed video gives.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/GameData.h"
#include "services/AdRewardSource.h"

namespace verdelle {

class ShopOffers {
 public:
  static constexpr float kHeightWithFreeCrystals = 900;
  static constexpr float kHeight = 680;

  bool freeCrystal = false;
  bool freeTimeJump = false;
  bool freeMultiplier = false;
  bool firstTimeJump = true;
  bool firstMultiplier = true;
  std::string freeMultiplierLabel;  // "免费领取\n" and the videos watched of those needed
  float contentHeight = kHeight;

  // `canShow` asks whether a video can be shown for a source now.
  static ShopOffers Decide(GameData& data, bool tutorialOnShopTab, const std::function<bool(AdRewardSource)>& canShow);

  // A completed video of each offer: whether it completed the reward (and
  // then the crystals or the item).
  static bool FreeCrystalsGranted(GameData& data, int32_t amount);
  static std::shared_ptr<GameData_InventoryItem> FreeTimeJumpGranted(GameData& data);
  static std::shared_ptr<GameData_InventoryItem> FreeMultiplierGranted(GameData& data);
};

}  // namespace verdelle
