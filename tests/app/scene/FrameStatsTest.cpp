// The frame pace counted from a window's paints.
#include "app/FrameStats.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QThread>
#include <QWidget>

namespace verdelle {
namespace {

void Paint(QWidget& w) {
  QPaintEvent e(QRect(0, 0, 10, 10));
  QCoreApplication::sendEvent(&w, &e);
}

TEST(FrameStatsTest, CountsTheSpacingOfPaintsOnceSettled) {
  QWidget w;
  w.resize(10, 10);
  FrameStats stats(&w, 0);
  EXPECT_EQ(stats.Summary(), "frames: too few painted to tell a pace");
  for (int i = 0; i < 3; ++i) {
    Paint(w);
    QThread::msleep(5);
  }
  // Three paints are two intervals, each at least the wait between them.
  ASSERT_EQ(stats.Intervals().size(), 2u);
  for (double ms : stats.Intervals()) EXPECT_GE(ms, 5.0);
  EXPECT_TRUE(stats.Summary().startsWith("frames: 2 over ")) << stats.Summary().toStdString();

  // Paints before the settling time are start-up, not pace.
  FrameStats settling(&w, 3600);
  Paint(w);
  Paint(w);
  EXPECT_TRUE(settling.Intervals().empty());
}

}  // namespace
}  // namespace verdelle
