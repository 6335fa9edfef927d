// One background scene of the customisation menu.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "garden/CurrencyType.h"

namespace verdelle {

struct BackgroundInfo {
  int32_t index = 0;
  int32_t worldRequired = 0;
  int32_t price = 1;
  CurrencyType type = CurrencyType::RV;
  std::string title;
  std::string log;
  // Sky from top to bottom (ARGB), from which the scene paints the background.
  std::vector<uint32_t> colors;
};

}  // namespace verdelle
