// The boosters' rules: strength and price from the level, use, the effects
// they run on game time, resuming them after a restart, and the cooldown.
#pragma once

#include "core/GameData.h"

namespace verdelle {

class Boosters {
 public:
  // The game's start of the current island's five boosters once the loaded
  // state is Main::data (Main's startBoosters hook): their prices read the
  // current world's powers and a resumed fertilizer sets the island's
  // factor. Tools that only read a save never start them, so their timers
  // never touch its store.
  static void StartAll(GameData& data);
  // One booster at load, with the state in Main::data: the cooldown timer
  // from the store, the price, a resumed effect, and prices that follow new
  // decorations.
  static void Initialize(GameData_Booster& booster);
  // Recomputes `value` and `price` from the level and the configuration.
  static void UpdatePrice(GameData_Booster& booster);
  // A level at the 32-bit maximum stays there.
  static void IncreaseLevel(GameData_Booster& booster);
  // Used at least once since the first launch.
  static bool HasBeenUsed(const GameData_Booster& booster);
  // Despite the name: seconds elapsed since the last use.
  static float GetTimeLeft(const GameData_Booster& booster);
  // Fertilizer and watering: an effect still running at load goes on for what is left of it.
  static void ResumeIfNeeded(GameData_Booster& booster);
  static void Activate(GameData_Booster& booster);
  static void Resume(GameData_Booster& booster, float timeRemaining);
  // One watering tap: a production tick of every plant record of every world.
  static void AutoTap();
  // Starts the cooldown.
  static void StartWaiting(GameData_Booster& booster);
  // The cooldown's length; zero where there is none.
  static TimeSpan CooldownSpan(const GameData_Booster& booster);
};

}  // namespace verdelle
