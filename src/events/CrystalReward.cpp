// Paying crystals.
#include "events/CrystalReward.h"

#include <algorithm>
#include <limits>

namespace verdelle {

void CrystalReward::Pay(GameData& data, int64_t crystals) {
  // A negative amount counts as zero, so a payment never lowers the balance.
  const int64_t sum = static_cast<int64_t>(data.crystals) + std::max<int64_t>(crystals, 0);
  // 2147483640 crystals plus 50 stay at 2147483647.
  data.crystals = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
}

}  // namespace verdelle
