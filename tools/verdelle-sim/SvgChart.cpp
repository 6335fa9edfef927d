// Drawing the chart by hand: two panels sharing the time axis.
#include "SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "core/StringExtension.h"

namespace verdelle {
namespace {

constexpr double kWidth = 960, kHeight = 680;
constexpr double kLeft = 84, kRight = 150;  // the legend sits on the right
// What the margins leave for the plot: 960 - 84 - 150 = 726 units.
constexpr double kPlotWidth = kWidth - kLeft - kRight;
struct Panel {
  double top, height;
};
// The oxygen panel spans y 90 to 390 and the level panel 450 to 620. The gap holds the second
// title, and the 60 units at the bottom hold the time labels and the axis title.
constexpr Panel kOxygen{90, 300};
constexpr Panel kLevel{450, 170};

const char* Colour(const std::string& player, size_t i) {
  // The three known players keep their colours wherever they stand in the list. Other names take
  // one by their position, and the four repeat after that.
  if (player == "greedy") return "#2e7d32";
  if (player == "idle") return "#1565c0";
  if (player == "tapper") return "#e65100";
  static const char* others[] = {"#6a1b9a", "#00838f", "#ad1457", "#5d4037"};
  return others[i % 4];
}

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

std::string Escape(const std::string& s) {
  std::string out;
  // clang-format off
  for (char c : s) {
    // Each input character is looked at once, so the ampersand of an inserted entity is not
    // escaped again.
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  // clang-format on
  return out;
}

// A decade as the game writes oxygen, without the decimals: 1k, 10k, 1M.
std::string Decade(int d) {
  std::string t = StringExtension::ToCurrency(std::pow(10.0, d));
  // Only an exact ".00" is cut, and any unit after it stays in place.
  if (const size_t dot = t.find(".00"); dot != std::string::npos) t.erase(dot, 3);
  return t;
}

// Tick spacing in hours: at most ten ticks along the axis.
double HourStep(double hours) {
  // The first step that fits wins. For 24 hours, steps of 1 and 2 would give 24 and 12 intervals,
  // so 3 is chosen with 8.
  for (double step : {1.0, 2.0, 3.0, 6.0, 12.0, 24.0, 48.0, 72.0, 168.0, 336.0, 720.0})
    if (hours / step <= 10) return step;
  // Beyond 7200 hours the step is a multiple of 720: 10000 hours gives 1440.
  return std::ceil(hours / 10 / 720) * 720;
}

std::string HourLabel(double h, double step) {
  // Every step of 24 or more that HourStep returns is a multiple of 24, so these labels fall on
  // whole days.
  if (step >= 24) return "day " + std::to_string(static_cast<long>(std::lround(h / 24)));
  return std::to_string(static_cast<long>(std::lround(h))) + " h";
}

std::string SpanText(double hours) {
  const long whole = std::lround(hours);
  // 1.5 hours is written as "1.5 hours". Whole numbers go on: 48 becomes "2 days", while 24 and 50
  // stay in hours.
  if (std::fabs(hours - whole) > 1e-6) return Num(hours) + " hours";
  if (whole >= 48 && whole % 24 == 0) return std::to_string(whole / 24) + " days";
  return std::to_string(whole) + (whole == 1 ? " hour" : " hours");
}

// A level axis's top: a round number above the highest level.
int LevelTop(int highest) {
  // Takes the smallest step that reaches the highest level in five, then rounds up to a multiple
  // of it. 12 gives step 5 and top 15; 130 gives step 50 and top 150. Every result is a multiple
  // of 5, which the grid relies on, and at least 5, so yLevel never divides by zero.
  for (int step : {5, 10, 20, 50, 100, 200, 500, 1000})
    if (highest <= step * 5) return std::max(step, ((highest + step - 1) / step) * step);
  return ((highest + 999) / 1000) * 1000;
}

}  // namespace

void SvgChart::Write(std::ostream& out, const std::vector<PlayerSeries>& series, const std::string& caption) {
  double hours = 0;
  // Starting both maxima at 1 keeps the logarithm at 0 or above and gives the axes a height even
  // without any rows.
  double oxygenMax = 1;
  int levelMax = 1;
  for (const PlayerSeries& s : series) {
    for (const ProgressRow& r : s.rows) {
      hours = std::max(hours, r.seconds / 3600.0);
      oxygenMax = std::max(oxygenMax, r.oxygen);
      levelMax = std::max(levelMax, r.level);
    }
  }
  // With no rows, or only rows at time zero, this keeps x from dividing by zero.
  if (hours <= 0) hours = 1;
  // Rounds up to whole powers of ten: 5000 has a logarithm of about 3.7 and gets 4 decades. The
  // small subtraction stops a rounding error at an exact power from adding an empty decade, and a
  // maximum of 1 still gets one.
  const int decades = std::max(1, static_cast<int>(std::ceil(std::log10(oxygenMax) - 1e-9)));
  const int levelTop = LevelTop(levelMax);
  const auto x = [&](double h) { return kLeft + kPlotWidth * h / hours; };
  const auto yOxygen = [&](double o) {
    // Amounts below 1 are drawn on the bottom line, since zero has no logarithm.
    const double l = std::log10(std::max(1.0, o));
    // SVG's y grows downwards, so the share is taken from 1. With 4 decades, 100 oxygen lies
    // halfway, at 90 + 300 x 0.5 = 240.
    return kOxygen.top + kOxygen.height * (1 - l / decades);
  };
  const auto yLevel = [&](double level) { return kLevel.top + kLevel.height * (1 - level / levelTop); };

  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
      << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight
      << "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"13\">\n";
  out << "<rect width=\"100%\" height=\"100%\" fill=\"#fffdf7\"/>\n";
  out << "<text x=\"" << kLeft
      << "\" y=\"28\" font-size=\"18\" font-weight=\"bold\" fill=\"#333\">Verdelle: " << SpanText(hours)
      << " of simulated play</text>\n";
  if (!caption.empty())
    out << "<text x=\"" << kLeft
        << "\" y=\"50\" fill=\"#777\" font-family=\"DejaVu Sans Mono, monospace\" font-size=\"11\">" << Escape(caption)
        << "</text>\n";

  // Grids and axes.
  const auto panelFrame = [&](const Panel& p, const char* title) {
    out << "<rect x=\"" << kLeft << "\" y=\"" << p.top << "\" width=\"" << kPlotWidth << "\" height=\"" << p.height
        << "\" fill=\"white\" stroke=\"#bbb\"/>\n";
    out << "<text x=\"" << kLeft << "\" y=\"" << p.top - 8 << "\" fill=\"#333\" font-weight=\"bold\">" << title
        << "</text>\n";
  };
  panelFrame(kOxygen, "oxygen (log scale)");
  panelFrame(kLevel, "level");
  // Above 10 decades only some lines are labelled, to keep the text apart: 11 to 20 decades label
  // every second one. The lines themselves are all drawn.
  const int labelEvery = decades > 10 ? (decades + 9) / 10 : 1;
  for (int d = 0; d <= decades; ++d) {
    const double y = kOxygen.top + kOxygen.height * (1 - static_cast<double>(d) / decades);
    out << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + kPlotWidth << "\" y1=\"" << Num(y) << "\" y2=\"" << Num(y)
        << "\" stroke=\"#eee\"/>\n";
    if (d % labelEvery == 0)
      out << "<text x=\"" << kLeft - 6 << "\" y=\"" << Num(y + 4) << "\" text-anchor=\"end\" fill=\"#555\">"
          << Escape(Decade(d)) << "</text>\n";
  }
  // The division is exact because LevelTop returns a multiple of 5, so the last of the six lines
  // lies on the top edge. The step is at least 1, without which the loop would not end.
  const int levelStep = levelTop / 5;
  for (int l = 0; l <= levelTop; l += levelStep) {
    const double y = yLevel(l);
    out << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + kPlotWidth << "\" y1=\"" << Num(y) << "\" y2=\"" << Num(y)
        << "\" stroke=\"#eee\"/>\n";
    out << "<text x=\"" << kLeft - 6 << "\" y=\"" << Num(y + 4) << "\" text-anchor=\"end\" fill=\"#555\">" << l
        << "</text>\n";
  }
  const double step = HourStep(hours);
  // The small allowance keeps the tick at the right edge when the sum of steps lands slightly
  // above the span.
  for (double h = 0; h <= hours + 1e-9; h += step) {
    // Each tick crosses both panels, while its label is written once, below the lower one.
    for (const Panel& p : {kOxygen, kLevel})
      out << "<line x1=\"" << Num(x(h)) << "\" x2=\"" << Num(x(h)) << "\" y1=\"" << p.top << "\" y2=\""
          << p.top + p.height << "\" stroke=\"#eee\"/>\n";
    out << "<text x=\"" << Num(x(h)) << "\" y=\"" << kLevel.top + kLevel.height + 18
        << "\" text-anchor=\"middle\" fill=\"#555\">" << HourLabel(h, step) << "</text>\n";
  }
  out << "<text x=\"" << Num(kLeft + kPlotWidth / 2) << "\" y=\"" << kLevel.top + kLevel.height + 40
      << "\" text-anchor=\"middle\" fill=\"#333\">simulated time</text>\n";

  // One line per player in each panel, and the legend.
  for (size_t i = 0; i < series.size(); ++i) {
    const PlayerSeries& s = series[i];
    const char* colour = Colour(s.player, i);
    // Panel 0 is oxygen and panel 1 is level. Both use the same x and colour, so a moment can be
    // compared straight down the chart.
    for (int panel = 0; panel < 2; ++panel) {
      out << "<polyline fill=\"none\" stroke=\"" << colour
          << "\" stroke-width=\"2\" stroke-linejoin=\"round\" points=\"";
      for (const ProgressRow& r : s.rows) {
        const double h = r.seconds / 3600.0;
        out << Num(x(h)) << ',' << Num(panel == 0 ? yOxygen(r.oxygen) : yLevel(r.level)) << ' ';
      }
      out << "\"/>\n";
    }
    // Legend entries start at y 106 and follow every 24 units, to the right of the plot and level
    // with the oxygen panel.
    const double ly = kOxygen.top + 16 + 24 * static_cast<double>(i);
    const double lx = kLeft + kPlotWidth + 18;
    out << "<line x1=\"" << lx << "\" x2=\"" << lx + 26 << "\" y1=\"" << ly << "\" y2=\"" << ly << "\" stroke=\""
        << colour << "\" stroke-width=\"3\"/>\n";
    out << "<text x=\"" << lx + 34 << "\" y=\"" << ly + 4 << "\" fill=\"#333\">" << Escape(s.player) << "</text>\n";
  }
  out << "</svg>\n";
}

}  // namespace verdelle
