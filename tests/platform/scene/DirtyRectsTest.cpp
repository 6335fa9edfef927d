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

// The waste of joining two rectangles is the area their bounding rectangle
// adds, overlap counted once, for rectangles apart, touching, crossing or one
// inside the other.
TEST(DirtyRectsTest, WasteIsTheAreaTheJoinAdds) {
  const auto area = [](const QRect& r) { return r.isEmpty() ? 0LL : 1LL * r.width() * r.height(); };
  uint32_t seed = 7;
  const auto next = [&seed](int below) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(below));
  };
  for (int i = 0; i < 20000; ++i) {
    const QRect a(next(60), next(60), 1 + next(30), 1 + next(30));
    const QRect b(next(60), next(60), 1 + next(30), 1 + next(30));
    ASSERT_EQ(DirtyRects::Waste(a, b), area(a | b) - area(a) - area(b) + area(a & b))
        << a.x() << "," << a.y() << " " << a.width() << "x" << a.height() << " / " << b.x() << "," << b.y() << " "
        << b.width() << "x" << b.height();
  }
  EXPECT_EQ(DirtyRects::Waste(QRect(0, 0, 10, 10), QRect(10, 0, 10, 10)), 0);  // side by side
  EXPECT_EQ(DirtyRects::Waste(QRect(0, 0, 10, 10), QRect(2, 2, 3, 3)), 0);     // inside: nothing added
  EXPECT_EQ(DirtyRects::Waste(QRect(0, 0, 10, 10), QRect(20, 20, 10, 10)), 700);
}

}  // namespace
}  // namespace verdelle
