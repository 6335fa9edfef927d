// Reading verdelle-sim's options.
#include "SimOptions.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace verdelle {
namespace {

std::optional<double> Positive(const std::string& s) {
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number must use up the whole string, so "12h" is refused. from_chars also accepts "inf"
  // and "nan", which the finite test rejects, and an empty string fails with an error code.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v) || v <= 0) return std::nullopt;
  return v;
}

std::optional<uint64_t> Seed(const std::string& s) {
  uint64_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // For an unsigned type from_chars takes no minus sign, and a number beyond 64 bits gives an
  // error and not a wrapped value. Zero is a valid seed.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// Ten years of game time is more than anybody asks for and keeps the frame count sane.
constexpr double kMostSeconds = 10 * 365 * 24 * 3600.0;

}  // namespace

void SimOptions::Usage(std::ostream& out) {
  out << "Usage: verdelle-sim [--player NAME]... [--hours N | --days N] [--from FILE] [--seed N]\n"
         "                    [--csv FILE] [--svg FILE] [--quiet]\n\n"
         "Plays a new garden (or the saved game in FILE) at full speed on the game's own rules and\n"
         "prints where it stands every simulated hour.\n\n"
         "  --player NAME  greedy (default), idle or tapper; repeat or separate with commas\n"
         "  --hours N      simulated time (default 24 hours); --days N is N x 24 hours\n"
         "  --from FILE    start from a saved game, as verdelle-save export prints it\n"
         "  --seed N       the random seed (default 1); the same seed gives the same table\n"
         "  --csv FILE     also write the table as CSV\n"
         "  --svg FILE     draw oxygen (log scale) and level against time, one line per player\n"
         "  --quiet        no progress bar on standard error\n"
         "  --help         show this text\n";
}

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args, std::ostream& err) {
  SimOptions o;
  bool spanGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument, whatever it looks like, and moves i onto it so that the loop does
    // not read it again as an option. On failure it has already told err, so callers just return.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        err << "verdelle-sim: " << a << " needs a value\n";
        return false;
      }
      into = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after --help, so a wrong option later in the line still fails.
      o.help = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--player") {
      if (!value(v)) return std::nullopt;
      size_t start = 0;
      // The comparison includes the end of the string, so an empty value or a trailing comma
      // yields an empty name to look up. For "greedy,idle" the first comma is at 6 and start
      // becomes 7; no other is found, so the name runs to 11, and start 12 ends the loop.
      while (start <= v.size()) {
        const size_t comma = std::min(v.find(',', start), v.size());
        const std::string name = v.substr(start, comma - start);
        const auto player = Player::Named(name);
        if (!player) {
          err << "verdelle-sim: unknown player \"" << name << "\" (greedy, idle or tapper)\n";
          return std::nullopt;
        }
        // Names add up over repeated options, in the order given and with duplicates kept.
        o.players.push_back(*player);
        start = comma + 1;
      }
    } else if (a == "--hours" || a == "--days") {
      if (!value(v)) return std::nullopt;
      const auto n = Positive(v);
      if (!n) {
        err << "verdelle-sim: " << a << " takes a positive number, not \"" << v << "\"\n";
        return std::nullopt;
      }
      // Any second span is refused, even the same one, so neither silently overrides the other.
      if (spanGiven) {
        err << "verdelle-sim: give the span once, with --hours or --days\n";
        return std::nullopt;
      }
      spanGiven = true;
      // "--days 2" gives 2 x 86400 = 172800 seconds, "--hours 2" gives 7200.
      o.seconds = *n * (a == "--days" ? 24 * 3600.0 : 3600.0);
      // The limit is 3650 days, or 315360000 seconds. A huge number that overflows to infinity in
      // the multiplication is caught here too.
      if (o.seconds > kMostSeconds) {
        err << "verdelle-sim: at most ten years of game time\n";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      const auto n = Seed(v);
      if (!n) {
        err << "verdelle-sim: --seed takes a whole number, not \"" << v << "\"\n";
        return std::nullopt;
      }
      o.seed = *n;
    } else if (a == "--from") {
      // File names are only stored here; whether a file can be opened is not tested while parsing.
      if (!value(o.from)) return std::nullopt;
    } else if (a == "--csv") {
      if (!value(o.csv)) return std::nullopt;
    } else if (a == "--svg") {
      if (!value(o.svg)) return std::nullopt;
    } else {
      err << "verdelle-sim: unknown option " << a << "\n";
      return std::nullopt;
    }
  }
  // The default is added after the loop, so that naming a player replaces greedy and does not add
  // to it.
  if (o.players.empty()) o.players.push_back(Player::Greedy());
  return o;
}

}  // namespace verdelle
