// The level requirement: the progress needed to leave a level.
#pragma once

#include <cstdint>

namespace verdelle {

class PlayerLevel {
 public:
  // level^1.75 x 500 in double precision: 500 at level 1, about 1581139 at 100.
  static double Requirement(int32_t level);
};

}  // namespace verdelle
