// The daily crystal gift's day rule.
#include "events/CurrencyGift.h"

#include <algorithm>
#include <limits>

namespace verdelle {

bool CurrencyGift::IsDue(const GameData& data, DateTime nowLocal) {
  return data.giftCollectedTime.ToLocalTime().Date() != nowLocal.ToLocalTime().Date();
}

int32_t CurrencyGift::Claim(GameData& data, DateTime nowLocal) {
  data.giftCollectedTime = nowLocal.ToLocalTime();
  const int64_t sum = static_cast<int64_t>(data.crystals) + kCrystals;
  data.crystals = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
  return kCrystals;
}

}  // namespace verdelle
