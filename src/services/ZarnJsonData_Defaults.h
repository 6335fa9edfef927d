// The configuration record: feature switches, unlock levels and prices, with
// their built-in defaults and their JSON form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace verdelle {

struct ZarnJsonData_Defaults {
  std::optional<std::string> ios_rv;
  std::optional<std::string> android_rv;
  bool Rewarded_Offline_Earnings_Bonus = true;
  bool Rewarded_Level_Up_Bonus = true;
  bool Rewarded_Skip_Planting_Time = true;
  bool Rewarded_Reset_Boosters = true;
  bool Daily_Rewards = false;
  int32_t Rating_Display1 = 6;
  int32_t Rating_Display2 = 11;
  int32_t Rating_Display3 = 15;
  int32_t Rating_DelayInSeconds = 120;
  int32_t Rating_FrequencyInHours = 8;
  bool Valentine_Event = false;
  bool Halloween_Event = false;
  bool Christmas_Event = false;
  int32_t RV_Placement = 2;
  float Booster_Prices = 1.0f;
  int32_t Multiply_Earnings_Type = 1;
  int32_t HC_Multiply = 15;
  bool Map = true;
  bool Gardener = false;
  int32_t Shop_Type = 2;
  bool Flying_Bonus = false;
  int32_t Flying_Bonus_Freq = 60;
  int32_t Flying_Bonus_Time = 20;
  int32_t Flying_Bonus_Lvl = 1;
  bool Customization_Enable = false;
  bool FTUE_Enable = false;
  int32_t Boosters_Lvl_Unlock = 1;
  int32_t Shop_Lvl_Unlock = 5;
  int32_t Customization_Lvl_Unlock = 10;
  bool Decoration_Enable = false;
  int32_t Decoration_Lvl_Unlock = 15;
  bool TimeCheatPrevention = true;
  int32_t InABTestsFilter = 0;

  enum class SetResult { Stored, UnknownField, NotConvertible };
  // Converts `value` to the type of the field called `name` and stores it.
  // On NotConvertible, `error` says why and the field keeps its value.
  SetResult SetField(std::string_view name, const nlohmann::ordered_json& value, std::string* error = nullptr);

  // Every field in declaration order; absent strings are left out.
  nlohmann::ordered_json ToJson() const;
  // Built-in defaults overlaid with the members of `object` that name a
  // field; members that do not convert keep the default (with a log line).
  static ZarnJsonData_Defaults FromJson(const nlohmann::ordered_json& object);

  bool operator==(const ZarnJsonData_Defaults&) const = default;
};

}  // namespace verdelle
