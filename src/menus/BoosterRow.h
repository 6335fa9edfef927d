// The rules of a booster's upgrade row: its level, description and price
// texts, the button's look, and the upgrade itself, from the same figures.
#pragma once

#include <string>

#include "core/GameData.h"

namespace verdelle {

class BoosterRow {
 public:
  enum class Look { Free, Available, NotAvailable };
  enum class Result {
    FreeUpgrade,  // the tutorial's free level
    Upgraded,
    NeedOxygen,  // also for a price that is not a number: nothing is spent
    AtMaximum,   // the level cannot rise any more
  };

  static std::string LevelText(const GameData_Booster& booster);
  static std::string Description(const GameData_Booster& booster, const GameData& data);
  static Look ButtonLook(const GameData_Booster& booster, const GameData_Island& island);
  static std::string PriceText(const GameData_Booster& booster, const GameData_Island& island);
  static Result Upgrade(GameData_Booster& booster, GameData_Island& island);

 private:
  static bool Affordable(const GameData_Booster& booster, const GameData_Island& island);
};

}  // namespace verdelle
