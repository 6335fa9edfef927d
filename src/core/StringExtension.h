// The texts of oxygen amounts, crystal amounts and durations shown to the player.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/TimeSpan.h"

namespace verdelle {

class StringExtension {
 public:
  // Suffix i stands for 1000^i; the letters are case-sensitive ("q" 10^15, "Q" 10^18).
  static constexpr std::array<std::string_view, 19> formatting = {"",  "k", "m", "b", "t", "q", "Q", "u", "U", "p",
                                                                  "P", "s", "S", "r", "R", "c", "C", "x", "X"};

  // Every oxygen amount goes through here: "9999", "12.34k", "1.00m", "1.00e+057".
  static std::string ToCurrency(double value);

  // Hours (0-23), minutes and seconds as "HH:mm:ss"; whole days are dropped.
  static std::string CountdownText(TimeSpan t);
  // "{d}天 {h}时", "{h}时 {m}分", "{m}分 {s}秒" or "{s}秒".
  static std::string ShortDurationText(TimeSpan t);
  // The same with a line break appended, for durations stacked as lines.
  static std::string ShortDurationLine(TimeSpan t);

  static std::string CrystalText(int32_t crystals);
  // An animated crystal amount, rounded to a whole number ("F0").
  static std::string CrystalText(double crystals);
};

}  // namespace verdelle
