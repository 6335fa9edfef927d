// The rules of a booster's use button: what a press does by type and state,
// the first-use hint, the reload's reward, and the cooldown's text.
#pragma once

#include <string>

#include "core/GameData.h"

namespace verdelle {

class Timer;

class BoosterUse {
 public:
  enum class Action {
    Nothing,      // the offline booster: a haptic only
    CoolingDown,  // nothing at all, no haptic either
    ShowReloadAd,
    Fired,  // stamped and cooling down; the repellant's oxygen is paid
  };
  struct Outcome {
    Action action = Action::Nothing;
    std::string hint;    // the first-use hint to show in the top bar, or empty
    double credited = 0;  // the repellant's oxygen as credited
    double shown = 0;     // and as the bar counts it up (without power 12)
  };

  // The press of the use button. `ftue` is the configuration's FTUE_Enable.
  static Outcome Use(GameData& data, GameData_Booster& booster, bool ftue);
  static std::string Hint(BoosterType type);
  // A completed reload video: every cooldown ends at once.
  static void ReloadGranted(GameData_Island& island);
  // The time left of a cooldown as "HH:MM:SS".
  static std::string CountdownText(const Timer& timer);
  static bool CoolingDown(const GameData_Booster& booster);
};

}  // namespace verdelle
