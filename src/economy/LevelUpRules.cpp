// The state changes of a level-up.
#include "economy/LevelUpRules.h"

#include "core/GameData.h"
#include "core/PlayerLevel.h"
#include "services/ZarnJsonData_Defaults.h"

namespace verdelle {

// Decides when a level may be left and makes the change. Apply tests Available itself, so a call
// made too early returns a result with levelled false.
bool LevelUpRules::Available(const GameData& data) { return data.levelValueMax <= data.levelValue; }

double LevelUpRules::Progress(const GameData& data) {
  // Not capped at 1: progress of 150 against 100 gives 1.5.
  return data.levelValueMax > 0 ? data.levelValue / data.levelValueMax : 0.0;
}

LevelUpRules::Result LevelUpRules::Apply(GameData& data, const ZarnJsonData_Defaults& config) {
  Result r;
  if (!Available(data)) return r;
  data.level += 1;
  data.levelValue = 0;
  // Uses the level just raised, so it must follow the increment.
  data.levelValueMax = PlayerLevel::Requirement(data.level);
  r.levelled = true;
  r.level = data.level;
  // The equality limits the gift to the one unlocking level.
  if (data.level == config.Shop_Lvl_Unlock && !config.FTUE_Enable) {
    data.crystals += kShopGiftCrystals;
    r.shopGift = true;
  }
  r.boostersUnlocked = data.level == config.Boosters_Lvl_Unlock;
  return r;
}

}  // namespace verdelle
