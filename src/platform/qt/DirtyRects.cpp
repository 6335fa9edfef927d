// Joining the rectangles of a repaint.
#include "platform/qt/DirtyRects.h"

#include <algorithm>
#include <limits>

namespace verdelle {
namespace {

long long Area(const QRect& r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height(); }

}  // namespace

long long DirtyRects::Waste(const QRect& a, const QRect& b) {
  if (a.isEmpty() || b.isEmpty()) return Area(a | b) - Area(a) - Area(b) + Area(a & b);
  // The same sums in plain arithmetic: asked thousands of times a frame, and
  // Qt's union and intersection are calls into its library.
  const long long joinedW = std::max(a.right(), b.right()) - std::min(a.left(), b.left()) + 1;
  const long long joinedH = std::max(a.bottom(), b.bottom()) - std::min(a.top(), b.top()) + 1;
  const long long overlapW = std::min(a.right(), b.right()) - std::max(a.left(), b.left()) + 1;
  const long long overlapH = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
  const long long overlap = overlapW > 0 && overlapH > 0 ? overlapW * overlapH : 0;
  return joinedW * joinedH - Area(a) - Area(b) + overlap;
}

void DirtyRects::Merge(std::vector<QRect>& rects, int slack) {
  // First each rectangle joins the first kept one it is cheap to join (a
  // region's bands come in order, so neighbours meet early); again until
  // nothing joins.
  for (bool joined = true; joined;) {
    joined = false;
    size_t kept = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
      size_t j = 0;
      while (j < kept && Waste(rects[j], rects[i]) > slack) ++j;
      if (j < kept) {
        rects[j] |= rects[i];
        joined = true;
      } else {
        rects[kept++] = rects[i];
      }
    }
    rects.resize(kept);
  }
  // Then the cheapest pairs, while there are too many.
  for (;;) {
    size_t bestI = 0, bestJ = 0;
    long long best = std::numeric_limits<long long>::max();
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const long long w = Waste(rects[i], rects[j]);
        if (w < best) {
          best = w;
          bestI = i;
          bestJ = j;
        }
      }
    }
    if (rects.size() < 2 || (best > slack && rects.size() <= kMostParts)) return;
    rects[bestI] |= rects[bestJ];
    rects[bestJ] = rects.back();
    rects.pop_back();
  }
}

}  // namespace verdelle
