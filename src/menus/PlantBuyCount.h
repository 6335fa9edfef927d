// The count of plant rows that could be bought or upgraded now, and when it
// raises the plants tab's badge.
#pragma once

#include <cstdint>
#include <vector>

namespace verdelle {

class PlantRow;

class PlantBuyCount {
 public:
  struct Badge {
    bool raise = false;
    bool newPlant = false;  // some affordable row is a kind not bought yet
  };

  // Every frame, over every row, shown or not. The badge is raised only when
  // the count grew, and not while the plants section is shown in an open panel.
  Badge Update(const std::vector<const PlantRow*>& rows, bool listActive, bool plantsShown);

  int32_t buyCount = 0;
};

}  // namespace verdelle
