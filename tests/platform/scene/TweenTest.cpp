// The tween helpers run on frame time only: a delay fires on the frame tasks
// and a pulse advances with the frames, never with the wall clock, and a pulse
// of n legs lasts n times its leg time.
#include "platform/qt/Tween.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>

#include "platform/qt/LayerItem.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

// Nothing else animates: no scene, so the delay and the pulse are alone.
GameHarness::Options Empty() {
  GameHarness::Options o;
  o.loadScene = false;
  return o;
}

// Lets the wall clock run for `ms` with Qt's events served, as an idle window would.
void WallWait(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents();
    QThread::msleep(5);
  }
}

TEST(TweenTest, ADelayFiresAfterItsGameSecondsOfFramesAndNotOnTheWallClock) {
  GameHarness h(Empty());
  LayerItem owner;
  int calls = 0;
  Tween::Delay(&owner, 0.1, [&] { ++calls; });
  WallWait(250);
  EXPECT_EQ(calls, 0);
  h.Step(5);  // 0.083 s
  EXPECT_EQ(calls, 0);
  h.Step(2);
  EXPECT_EQ(calls, 1);
  h.Step(30);
  EXPECT_EQ(calls, 1);
}

TEST(TweenTest, ADelayWhoseOwnerIsGoneOrWhoseSlotIsKilledDoesNothing) {
  GameHarness h(Empty());
  int calls = 0;
  {
    LayerItem owner;
    Tween::Delay(&owner, 0.1, [&] { ++calls; });
  }
  LayerItem owner;
  Tween::DelaySlot slot;
  slot.Start(Tween::Delay(&owner, 0.1, [&] { ++calls; }));
  EXPECT_TRUE(slot.Running());
  slot.Start(Tween::Delay(&owner, 0.2, [&] { calls += 10; }));  // replaces the first
  h.StepSeconds(0.15);
  EXPECT_EQ(calls, 0);
  h.StepSeconds(0.1);
  EXPECT_EQ(calls, 10);
  EXPECT_FALSE(slot.Running());
  slot.Start(Tween::Delay(&owner, 0.1, [&] { ++calls; }));
  slot.Kill();
  h.StepSeconds(0.2);
  EXPECT_EQ(calls, 10);
}

TEST(TweenTest, APulseOfNLegsLastsNLegTimesAndEndsByItsParity) {
  struct Case {
    int legs;
    double end;
  } cases[] = {{1, 2.0}, {2, 1.0}, {6, 1.0}, {5, 2.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legs);
    GameHarness h(Empty());
    LayerItem item;
    QPointer<QAbstractAnimation> pulse = Tween::Yoyo(&item, "scale", 2.0, 0.15, c.legs);
    EXPECT_EQ(pulse->totalDuration(), c.legs * 150);
    WallWait(c.legs * 150 + 100);
    EXPECT_DOUBLE_EQ(item.scale(), 1.0) << "the wall clock moved it";
    h.Step(4);                                                 // 4/60 s of the first leg's 0.15 s
    EXPECT_NEAR(item.scale(), 1.0 + (4.0 / 60) / 0.15, 0.01);  // Qt counts whole milliseconds
    // Just before legs x 0.15 s (9 frames a leg) it still runs, just after it is gone.
    h.Step(c.legs * 9 - 4 - 1);
    EXPECT_FALSE(pulse.isNull());
    h.Step(2);
    EXPECT_TRUE(pulse.isNull());
    EXPECT_DOUBLE_EQ(item.scale(), c.end);
  }
}

}  // namespace
}  // namespace verdelle
