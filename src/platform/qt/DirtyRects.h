// Grouping the rectangles of a repaint: neighbours whose common bounding
// rectangle adds little area become one, so a frame paints a few rectangles
// rather than many small ones.
#pragma once

#include <QRect>
#include <vector>

namespace verdelle {

class DirtyRects {
 public:
  // Most rectangles one repaint is split into; past that the closest are joined.
  // Each one walks the items it reaches (the floors it crosses), so a few
  // dozen scattered bubbles cost less as rectangles of their own than as a
  // handful covering the shelves between them.
  static constexpr size_t kMostParts = 24;
  // Joins pairs while their bounding rectangle covers at most `slack` square
  // pixels more than the two did, then the cheapest pairs until at most
  // kMostParts remain. The result covers everything the input covered.
  static void Merge(std::vector<QRect>& rects, int slack);
  // Area the bounding rectangle of `a` and `b` adds to theirs (overlap counted once).
  static long long Waste(const QRect& a, const QRect& b);
};

}  // namespace verdelle
