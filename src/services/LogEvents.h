// The analytics facade: every event the game reports, with its parameters,
// and the milestone counters of rewarded videos.
#pragma once

#include <array>
#include <string>

#include "services/AdRewardSource.h"

namespace verdelle {

class LogEvents {
 public:
  // Counters in the store, written without an explicit save.
  static constexpr const char* kRewardedCountKey = "loggedRewared_count";
  static constexpr const char* k48HoursKey = "loggedRVCountAfter_48hours";
  static constexpr const char* k72HoursKey = "loggedRVCountAfter_72hours";
  static constexpr const char* kDailyRewardsDayKey = "DailyRewards-day";

  // The "sink" texts of "gems_spent", for the shop's offers.
  static constexpr std::array<const char*, 6> kOxygenPackSinks = {"oxy_bubble_1h_20",   "oxy_shoot_8h_150",
                                                                  "oxy_jar_24h_430",    "oxy_bottle_72h_1200",
                                                                  "oxy_tank_168h_2700", "oxy_truck_336h_5000"};
  static constexpr std::array<const char*, 6> kMultiplierSinks = {
      "sun_x2_1h_50", "sun_x2_12h_250", "sun_x4_7d_1800", "sun_x10_1h_200", "sun_x10_12h_1200", "sun_x50_1h_2000"};
  static constexpr std::array<const char*, 3> kTimeJumpSinks = {"time_trav_1h_20", "time_trav_8h_150",
                                                                "time_trav_3d_1800"};

  static void LevelAchieved();
  static void CrystalSpent(int amount);
  static void CrystalsSpent(const std::string& sink);
  static void BuyOxygenPack(int pack);
  static void World2Unlocked();
  static void World3Unlocked();
  static void WorldCompleted(int n);
  // World indexes from 0; the event names them from 1.
  static void MoveToWorld(int from, int to);
  static void SetSounds(bool on);
  static void SetMusic(bool on);
  static void PlantPlanted(const std::string& title);
  static void ShelfBought();
  static void TotalCrystals();
  static void CrystalsDifference(int amount);
  static void AdShownRewarded(AdRewardSource source);
  static void JoinPanel(const std::string& variantId);

  // Going to the background: "hc_total", then "hc_difference" of the crystals
  // since the last start or return.
  static void ReportCrystals();

  // "1 - 5", "6 - 10", …, "21 - 30" for the current level.
  static std::string GetLevelRange();
  static std::string GetLevelRange(int level);
};

}  // namespace verdelle
