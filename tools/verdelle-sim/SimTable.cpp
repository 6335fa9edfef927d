// Writing the progression table.
#include "SimTable.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "core/StringExtension.h"

namespace verdelle {
namespace {

std::string Number(double v) {
  char buf[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same value, and
  // 32 characters are enough for any double. It adds no terminating zero, so the string is built
  // from the end pointer.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

void Cell(std::ostream& out, const std::string& text, int width) {
  // Text wider than its column is written in full and pushes the rest of the row to the right;
  // digits are never cut off.
  if (static_cast<int>(text.size()) < width) out << std::string(static_cast<size_t>(width) - text.size(), ' ');
  out << text;
}

}  // namespace

std::string SimTable::Hours(double seconds) {
  const double hours = seconds / 3600.0;
  // The tolerance absorbs rounding from the division. 7200 seconds gives "2", 5400 gives "1.50".
  if (std::fabs(hours - std::round(hours)) < 1e-9) return Number(std::round(hours));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", hours);
  return buf;
}

void SimTable::PrintHeader(std::ostream& out) {
  // The spacing matches the widths in PrintRow, so a change to one needs the same change in the
  // other.
  out << "player   hours  level     oxygen  crystals  kinds  plants  floors  worlds   oxygen/s\n";
}

void SimTable::PrintRow(std::ostream& out, const std::string& player, const ProgressRow& r) {
  // Names are padded on the right to 7 characters: "idle" gets three spaces. A name of 7 or more
  // gets one space and shifts its row.
  out << player << std::string(player.size() < 7 ? 7 - player.size() : 1, ' ');
  Cell(out, Hours(r.seconds), 7);
  Cell(out, std::to_string(r.level), 7);
  Cell(out, StringExtension::ToCurrency(r.oxygen), 11);
  Cell(out, std::to_string(r.crystals), 10);
  Cell(out, std::to_string(r.kinds), 7);
  Cell(out, std::to_string(r.plants), 8);
  Cell(out, std::to_string(r.floors), 8);
  Cell(out, std::to_string(r.worlds), 8);
  Cell(out, StringExtension::ToCurrency(r.perSecond), 11);
  out << "\n";
}

void SimTable::WriteCsv(std::ostream& out, const std::vector<PlayerSeries>& series) {
  // The names must stay in the order in which the loop writes the values.
  out << "player,hours,level,oxygen,crystals,kinds,plants,floors,worlds,oxygen_per_second\n";
  for (const PlayerSeries& s : series) {
    for (const ProgressRow& r : s.rows) {
      // Hours are not rounded to two decimals here as they are in PrintRow.
      out << s.player << ',' << Number(r.seconds / 3600.0) << ',' << r.level << ',' << Number(r.oxygen) << ','
          << r.crystals << ',' << r.kinds << ',' << r.plants << ',' << r.floors << ',' << r.worlds << ','
          << Number(r.perSecond) << '\n';
    }
  }
}

}  // namespace verdelle
