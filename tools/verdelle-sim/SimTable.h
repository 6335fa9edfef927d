// The progression table as text for people and as CSV for spreadsheets.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "PlayerSeries.h"

namespace verdelle {

class SimTable {
 public:
  static void PrintHeader(std::ostream& out);
  // Oxygen and its rate as the game shows them.
  static void PrintRow(std::ostream& out, const std::string& player, const ProgressRow& row);
  // Every number in full, shortest form that reads back to the same value.
  static void WriteCsv(std::ostream& out, const std::vector<PlayerSeries>& series);
  // Hours as a whole number on the hour, else with two decimals.
  static std::string Hours(double seconds);
};

}  // namespace verdelle
