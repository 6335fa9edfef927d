// verdelle-sim: plays a garden at full speed on the game's own rules, for
// judging the balance: a progression table every simulated hour, as text,
// CSV and an SVG chart.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "PlayerSeries.h"
#include "ProgressBar.h"
#include "SimOptions.h"
#include "SimTable.h"
#include "SvgChart.h"
#include "core/GameDataLoader.h"
#include "core/MyLog.h"
#include "players/PlaySession.h"
#include "players/Simulation.h"

namespace {

using namespace verdelle;

// Binary mode keeps the bytes as they are on disk. An empty file still counts as read and leaves
// the text empty; false means the open or the read itself failed.
bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes what is still buffered, so a write that fails only at that point shows in the
  // stream state tested next.
  out.close();
  return static_cast<bool>(out);
}

// "greedy, day 2.4 of 7" or "idle, hour 3.5 of 12" beside the bar.
std::string Where(const std::string& player, double share, double seconds) {
  // The unit follows the whole run, not the time reached, so it stays the same throughout: 47
  // hours reads "of 47" in hours, 48 hours reads "of 2" in days.
  const bool days = seconds >= 2 * 24 * 3600.0;
  const double unit = days ? 24 * 3600.0 : 3600.0;
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s, %s %.1f of %g", player.c_str(), days ? "day" : "hour", share * seconds / unit,
                seconds / unit);
  return buf;
}

std::string Command(const std::vector<std::string>& args) {
  std::string c = "verdelle-sim";
  for (const std::string& a : args) c += " " + a;
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  // The game's log lines are diagnostics here; only errors are worth a line.
  MyLog::SetSink([](LogSeverity s, const std::string& line) {
    if (s == LogSeverity::Error) std::cerr << "verdelle-sim: " << line << "\n";
  });
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto options = SimOptions::Parse(args, std::cerr);
  if (!options) {
    SimOptions::Usage(std::cerr);
    // Exit status 2 means bad arguments, 1 a file that could not be read or written.
    return 2;
  }
  if (options->help) {
    SimOptions::Usage(std::cout);
    return 0;
  }
  Simulation::Options start;
  start.seed = options->seed;
  if (!options->from.empty()) {
    if (!ReadFile(options->from, start.document)) {
      std::cerr << "verdelle-sim: cannot read " << options->from << "\n";
      return 1;
    }
    // Checked once here, before anything is simulated, because every player below starts from this
    // same document.
    if (const std::string why = GameDataLoader::Unreadable(start.document); !why.empty()) {
      std::cerr << "verdelle-sim: " << options->from << " is not a saved game the game can read: " << why << "\n";
      return 1;
    }
  }

  std::vector<PlayerSeries> series;
  // The bar goes to stderr and the table to stdout, so redirecting the table keeps the bar out of
  // it.
  ProgressBar bar(std::cerr, !options->quiet);
  SimTable::PrintHeader(std::cout);
  const double count = static_cast<double>(options->players.size());
  for (size_t i = 0; i < options->players.size(); ++i) {
    const Player& player = options->players[i];
    // Added before play starts, because the row callback appends to the last series.
    series.push_back({player.name, {}});
    // A new simulation for each player, from the same seed and document, so no player inherits
    // another's progress.
    Simulation sim(start);
    PlaySession session(sim, player);
    session.PlayUntil(
        options->seconds,
        [&](const ProgressRow& row) {
          series.back().rows.push_back(row);
          // The bar is cleared before the row is printed, and the row flushed before the bar can
          // return, since the two streams may share a terminal.
          bar.Clear();
          SimTable::PrintRow(std::cout, player.name, row);
          std::cout.flush();
        },
        [&](double share) {
          // Share of all players' work: the second of two, halfway through, gives (1 + 0.5) / 2 =
          // 0.75.
          bar.Show((static_cast<double>(i) + share) / count, Where(player.name, share, options->seconds));
        });
  }
  bar.Done();

  if (!options->csv.empty()) {
    std::ostringstream csv;
    SimTable::WriteCsv(csv, series);
    // The text is complete in memory before the file is truncated. A failure here returns before
    // the SVG is attempted.
    if (!WriteFile(options->csv, csv.str())) {
      std::cerr << "verdelle-sim: cannot write " << options->csv << "\n";
      return 1;
    }
  }
  if (!options->svg.empty()) {
    std::ostringstream svg;
    SvgChart::Write(svg, series, Command(args));
    if (!WriteFile(options->svg, svg.str())) {
      std::cerr << "verdelle-sim: cannot write " << options->svg << "\n";
      return 1;
    }
  }
  return 0;
}
