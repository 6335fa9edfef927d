// Crystals paid by a reward: added to the balance, which stops at its limit
// rather than wrapping.
#pragma once

#include <cstdint>

#include "core/GameData.h"

namespace verdelle {

class CrystalReward {
 public:
  static void Pay(GameData& data, int64_t crystals);
};

}  // namespace verdelle
