// What a customisation entry is priced in (carried with the entry; the menus
// offer every entry without cost).
#pragma once

#include <cstdint>

namespace verdelle {

// Value 2 is kept free: stored entries may carry it.
enum class CurrencyType : int32_t { Oxygen = 0, Crystals = 1, RV = 3 };

}  // namespace verdelle
