// The command line of verdelle-sim.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "players/Player.h"

namespace verdelle {

struct SimOptions {
  std::vector<Player> players;
  double seconds = 24 * 3600.0;
  uint64_t seed = 1;
  std::string from;  // a saved game's file; empty: a new garden
  std::string csv;
  std::string svg;
  bool quiet = false;  // no progress bar
  bool help = false;

  // Null after telling `err` what is wrong.
  static std::optional<SimOptions> Parse(const std::vector<std::string>& args, std::ostream& err);
  static void Usage(std::ostream& out);
};

}  // namespace verdelle
