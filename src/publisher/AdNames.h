// The placement names passed to the advertising SDK.
#pragma once

namespace verdelle {

// Gives each advert position in the game the placement string that the SDK receives. The strings
// do not follow the constants' names: Video_UnlockPattern is "mission_dazi", and "skin" and
// "skin_dazi" are two separate placements. Pick a placement by its constant, not by its text.
// AdLoadMsg opens and closes with the same LoadMsg constant, so both calls name one placement.
struct AdNames {
  static constexpr const char* Video_OfflineEarnings = "out_dazi";
  static constexpr const char* Video_LevelUp = "double_dazi";
  static constexpr const char* Video_FlyingBonus = "gift_dazi";
  static constexpr const char* Video_ReloadBoosters = "double_speed_dazi";
  static constexpr const char* Video_PlantAccelerate = "fast_dazi";
  static constexpr const char* Video_PlantUpgrade10 = "level_up_dazi";
  static constexpr const char* Video_FreeCrystal = "home_dazi";
  static constexpr const char* Video_UnlockBg = "dj_dazi";
  static constexpr const char* Video_UnlockShelf = "skin";
  static constexpr const char* Video_UnlockColor = "skin_dazi";
  static constexpr const char* Video_UnlockPattern = "mission_dazi";
  static constexpr const char* Video_UnlockDecorations = "box_dazi";
  static constexpr const char* Video_FreeTimeJump = "buff_dazi";
  static constexpr const char* Video_FreeMultiplier = "coin_dazi";
  static constexpr const char* LoadMsg = "load_msg";  // the native advert inside popups
};

}  // namespace verdelle
