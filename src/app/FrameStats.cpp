// Counting a window's presented frames.
#include "app/FrameStats.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace verdelle {
namespace {

// An hour at 60 fps; later paints are not kept, so a run left for days stays small.
constexpr size_t kKeptIntervals = 60 * 60 * 60;

// Picks the nearest rank without interpolating: for five values and p 0.5, 0.5 * 4 + 0.5 = 2.5 is
// cut to index 2, the middle one. The vector is a copy, so sorting leaves the caller's order
// alone. It must not be empty, or size() - 1 would wrap.
double Percentile(std::vector<double> sorted, double p) {
  std::sort(sorted.begin(), sorted.end());
  const auto i = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(i, sorted.size() - 1)];
}

}  // namespace

FrameStats::FrameStats(QWidget* widget, double settleSeconds)
    : widget_(widget), settleNs_(static_cast<qint64>(settleSeconds * 1e9)) {
  intervals_.reserve(4096);
  clock_.start();
  widget->installEventFilter(this);
}

bool FrameStats::eventFilter(QObject* watched, QEvent* e) {
  if (watched == widget_ && e->type() == QEvent::Paint) {
    const qint64 now = clock_.nsecsElapsed();
    if (now >= settleNs_) {
      // The first paint after settling only sets the starting point, so four paints give three
      // intervals.
      if (lastPaintNs_ >= 0 && intervals_.size() < kKeptIntervals)
        intervals_.push_back(static_cast<double>(now - lastPaintNs_) / 1e6);
      lastPaintNs_ = now;
    }
  }
  // The base class returns false, so the paint still reaches the widget.
  return QObject::eventFilter(watched, e);
}

QString FrameStats::Summary() const {
  // Two intervals take three counted paints; this return also keeps Percentile and max_element
  // from an empty list.
  if (intervals_.size() < 2) return QStringLiteral("frames: too few painted to tell a pace");
  double total = 0;
  for (double ms : intervals_) total += ms;
  const double longest = *std::max_element(intervals_.begin(), intervals_.end());
  return QStringLiteral("frames: %1 over %2 s, %3 fps; interval p50 %4 ms, p99 %5 ms, longest %6 ms")
      .arg(intervals_.size())
      .arg(total / 1000.0, 0, 'f', 1)
      .arg(static_cast<double>(intervals_.size()) * 1000.0 / total, 0, 'f', 1)
      .arg(Percentile(intervals_, 0.5), 0, 'f', 1)
      .arg(Percentile(intervals_, 0.99), 0, 'f', 1)
      .arg(longest, 0, 'f', 1);
}

}  // namespace verdelle
