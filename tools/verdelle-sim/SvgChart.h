// The progression drawn as an SVG picture: oxygen on a log scale above, the
// player's level below, both against simulated time, one line per player.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "PlayerSeries.h"

namespace verdelle {

class SvgChart {
 public:
  // `caption` goes under the title (the command that made the chart, say).
  static void Write(std::ostream& out, const std::vector<PlayerSeries>& series, const std::string& caption);
};

}  // namespace verdelle
