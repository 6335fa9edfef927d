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
    std::string hint;     // the first-use hint to show in the top bar, or empty
    double credited = 0;  // the repellant's oxygen as credited
    double shown = 0;     // and as the bar counts it up (without power 12)
  };

  // What a press of the use button will do, changing nothing yet. `ftue` is
  // the configuration's FTUE_Enable; the hint is decided before the use
  // stamps the booster.
  static Outcome Decide(const GameData& data, const GameData_Booster& booster, bool ftue);
  // Carries out a Fired outcome: the stamp, the effect, the cooldown and the
  // repellant's oxygen (filled into the outcome).
  static void Fire(GameData& data, GameData_Booster& booster, Outcome& outcome);
  // Both at once.
  static Outcome Use(GameData& data, GameData_Booster& booster, bool ftue);
  static std::string Hint(BoosterType type);
  // A completed reload video: every cooldown ends at once.
  static void ReloadGranted(GameData_Island& island);
  // The time left of a cooldown as "HH:MM:SS".
  static std::string CountdownText(const Timer& timer);
  static bool CoolingDown(const GameData_Booster& booster);
};

}  // namespace verdelle
