// The hourly rows one player reached.
#pragma once

#include <string>
#include <vector>

#include "players/ProgressRow.h"

namespace verdelle {

struct PlayerSeries {
  std::string player;
  std::vector<ProgressRow> rows;
};

}  // namespace verdelle
