// Counting affordable plant rows.
#include "menus/PlantBuyCount.h"

#include "menus/PlantRow.h"

namespace verdelle {

// Recounts the affordable rows from zero and compares the result with the count kept from the
// previous call: going from 2 to 3 can raise the badge, 3 to 3 or 3 to 2 cannot.
PlantBuyCount::Badge PlantBuyCount::Update(const std::vector<const PlantRow*>& rows, bool listActive,
                                           bool plantsShown) {
  const int32_t previous = buyCount;
  buyCount = 0;
  if (rows.empty()) return {};
  Badge badge;
  for (const PlantRow* row : rows) {
    if (!row || !row->CanBuyOrUpgrade()) continue;
    ++buyCount;
    if (!row->hasPlant) badge.newPlant = true;
  }
  badge.raise = (!listActive || !plantsShown) && previous < buyCount;
  return badge;
}

}  // namespace verdelle
