// Qt's animations follow the frame clock: they stand still between frames and
// advance by exactly the frame time, whatever the wall clock does.
#include "platform/qt/FrameAnimationDriver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPropertyAnimation>
#include <QThread>

#include "app/Game.h"
#include "core/Main.h"
#include "platform/qt/LayerItem.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

TEST(FrameAnimationDriverTest, AnimationsAdvanceByFrameTimeOnly) {
  GameHarness h;
  LayerItem item;
  QPropertyAnimation a(&item, "opacity");
  a.setStartValue(0.0);
  a.setEndValue(1.0);
  a.setDuration(1000);
  a.start();
  h.Step(1);  // the animation joins the running ones
  const int start = a.currentTime();
  QThread::msleep(50);  // wall time alone moves nothing
  QCoreApplication::processEvents();
  EXPECT_EQ(a.currentTime(), start);
  h.Step(30);
  EXPECT_NEAR(a.currentTime() - start, 500, 2);
  // The game's time scale does not slow the interface down.
  h.game().main().SetTimeScale(0);
  h.Step(15);
  EXPECT_NEAR(a.currentTime() - start, 750, 2);
  h.Step(30);
  EXPECT_EQ(a.state(), QAbstractAnimation::Stopped);
  EXPECT_DOUBLE_EQ(item.opacity(), 1.0);
}

}  // namespace
}  // namespace verdelle
