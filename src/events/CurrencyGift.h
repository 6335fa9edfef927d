// The daily crystal gift: 50 crystals once per local calendar day.
#pragma once

#include <cstdint>

#include "core/DateTime.h"
#include "core/GameData.h"

namespace verdelle {

class CurrencyGift {
 public:
  static constexpr int32_t kCrystals = 50;

  // Not yet taken on the local calendar day of `nowLocal`.
  static bool IsDue(const GameData& data, DateTime nowLocal);
  // Stamps the day and pays; answers the crystals paid.
  static int32_t Claim(GameData& data, DateTime nowLocal);
};

}  // namespace verdelle
