// Grouping a repaint's rectangles: near neighbours join, far ones stay apart,
// nothing changed is left out, and a frame is never split into too many parts.
#include "platform/qt/DirtyRects.h"

#include <gtest/gtest.h>

#include <QRegion>

namespace verdelle {
namespace {

QRegion Covered(const std::vector<QRect>& rects) {
  QRegion r;
  for (const QRect& x : rects) r += x;
  return r;
}

TEST(DirtyRectsTest, JoinsWhatIsCheapToJoinAndKeepsTheRestApart) {
  struct Case {
    const char* what;
    std::vector<QRect> in;
    int slack;
    size_t parts;
  };
  const Case cases[] = {
      {"nothing", {}, 4096, 0},
      {"one", {{10, 10, 20, 20}}, 4096, 1},
      {"the bands of one rectangle", {{0, 0, 100, 10}, {0, 10, 100, 10}, {0, 20, 100, 10}}, 0, 1},
      {"two overlapping", {{0, 0, 50, 50}, {25, 25, 50, 50}}, 1250, 1},
      {"two overlapping, too little slack", {{0, 0, 50, 50}, {25, 25, 50, 50}}, 1249, 2},
      {"two bubbles a little apart", {{100, 100, 12, 12}, {104, 150, 12, 12}}, 4096, 1},
      {"corners of the window", {{0, 0, 20, 20}, {520, 940, 20, 20}}, 4096, 2},
  };
  for (const Case& c : cases) {
    std::vector<QRect> rects = c.in;
    DirtyRects::Merge(rects, c.slack);
    EXPECT_EQ(rects.size(), c.parts) << c.what;
    EXPECT_TRUE(Covered(c.in).subtracted(Covered(rects)).isEmpty()) << c.what;
  }
}

TEST(DirtyRectsTest, ManyScatteredRectanglesBecomeAFewThatCoverThemAll) {
  std::vector<QRect> in;
  for (int i = 0; i < 200; ++i) in.push_back({(i * 97) % 520, (i * 53) % 940, 10, 10});
  std::vector<QRect> rects = in;
  DirtyRects::Merge(rects, 64 * 64);
  EXPECT_LE(rects.size(), DirtyRects::kMostParts);
  EXPECT_TRUE(Covered(in).subtracted(Covered(rects)).isEmpty());
}

}  // namespace
}  // namespace verdelle
