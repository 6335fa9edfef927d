// A planter colour or pattern as its swatch in the customisation menu offers it.
#pragma once

#include <cstdint>

namespace verdelle {

// Colours count from 1, patterns from 0; the price is in videos.
struct PlanterColorSwatch {
  int32_t index = 1;
  int32_t price = 1;
};

struct PlanterPatternSwatch {
  int32_t index = 0;
  int32_t price = 1;
};

}  // namespace verdelle
