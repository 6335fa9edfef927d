// One shelf style of the customisation menu.
#pragma once

#include <cstdint>
#include <string>

#include "garden/CurrencyType.h"

namespace verdelle {

struct ShelfInfo {
  int32_t index = 0;
  int32_t worldRequired = 0;
  int32_t price = 1;
  CurrencyType type = CurrencyType::Oxygen;
  std::string title;
  std::string log;
  uint32_t color = 0xFFB07A4A;  // ARGB of the board, from which the scene paints it
};

}  // namespace verdelle
