// One decoration of the catalogue; its index is also its power number.
#pragma once

#include <cstdint>
#include <string>

#include "garden/CurrencyType.h"

namespace verdelle {

// Thumbnail and scene template are drawn by the scene from the index.
class DecorationInfo {
 public:
  int32_t index = 0;
  int32_t worldRequired = 0;
  int32_t price = 1;
  CurrencyType type = CurrencyType::RV;
  std::string title;
  std::string description;  // tells the player the power
  std::string log;          // short name for analytics
};

}  // namespace verdelle
