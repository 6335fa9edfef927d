// The daily crystal gift's day rule.
#include "events/CurrencyGift.h"

#include "events/CrystalReward.h"

namespace verdelle {

// Compares dates, not elapsed hours: a gift taken at 23:59 is due again at 00:01.
bool CurrencyGift::IsDue(const GameData& data, DateTime nowLocal) {
  return data.giftCollectedTime.ToLocalTime().Date() != nowLocal.ToLocalTime().Date();
}

int32_t CurrencyGift::Claim(GameData& data, DateTime nowLocal) {
  // Pays without asking IsDue, so the caller checks first.
  data.giftCollectedTime = nowLocal.ToLocalTime();
  CrystalReward::Pay(data, kCrystals);
  return kCrystals;
}

}  // namespace verdelle
