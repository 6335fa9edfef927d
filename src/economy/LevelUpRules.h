// Leaving a level: when the level-up button may be pressed and what pressing
// it changes in the state.
#pragma once

#include <cstdint>

namespace verdelle {

struct GameData;
struct ZarnJsonData_Defaults;

class LevelUpRules {
 public:
  static constexpr int32_t kShopGiftCrystals = 70;

  // Progress has reached the requirement.
  static bool Available(const GameData& data);
  // Progress as a fraction of the requirement, for the bar (0 when it is 0).
  static double Progress(const GameData& data);

  struct Result {
    bool levelled = false;
    int32_t level = 0;              // the new level
    bool shopGift = false;          // the crystals of the shop unlock were added
    bool boostersUnlocked = false;  // the new level opens the boosters
  };
  // Raises the level, drops all progress (also what went beyond the
  // requirement), sets the new requirement and adds the shop's crystal gift.
  // Does nothing while progress is short of the requirement.
  static Result Apply(GameData& data, const ZarnJsonData_Defaults& config);
};

}  // namespace verdelle
