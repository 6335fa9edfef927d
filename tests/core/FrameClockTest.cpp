// Game time over long sessions: the frame clock, production, autosave and waits keep their pace.
#include "core/FrameClock.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/Main.h"
#include "economy/EarningsStep.h"
#include "platform/Device.h"

namespace verdelle {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerDay = 24 * 3600 * 60;

TEST(FrameClockTest, TheSumStaysExactWhereAFloatSumWouldStall) {
  FrameClock clock;
  // Six days of 60 Hz frames, then one more hour.
  const long frames = 6L * kFramesPerDay;
  for (long i = 0; i < frames; ++i) clock.Advance(kFrame);
  const float before = clock.time;
  for (int i = 0; i < 3600 * 60; ++i) clock.Advance(kFrame);
  EXPECT_NEAR(clock.time - before, 3600.0f, 0.1f);
  EXPECT_NEAR(clock.timeSinceStart, (frames + 3600 * 60) * static_cast<double>(kFrame), 1e-3);
  EXPECT_EQ(clock.time, static_cast<float>(clock.timeSinceStart));
  EXPECT_EQ(clock.frameCount, frames + 3600 * 60);
}

TEST(FrameClockTest, TheTimeScaleAppliesToTheSum) {
  FrameClock clock;
  clock.timeScale = 0.5f;
  for (int i = 0; i < 600; ++i) clock.Advance(kFrame);
  EXPECT_NEAR(clock.timeSinceStart, 5.0, 1e-4);
  EXPECT_NEAR(clock.realtimeSinceStartup, 10.0, 1e-4);
  EXPECT_FLOAT_EQ(clock.deltaTime, kFrame * 0.5f);
}

// A week of play without a pause, one 60 Hz frame at a time: every day the plant
// ticks once a second, the game saves every 5 seconds and a one-minute wait
// completes once a minute.
TEST(FrameClockTest, AWeekOfFramesKeepsProducingSavingAndWaiting) {
  TestDevice device;
  {
    Main m;
    EarningsStep::Subscribe(*Main::data);
    PlantData& plant = *Main::data->currentWorld->plants->begin()->second->front();
    plant.level = 1;
    plant.value = 1;
    int waits = 0;
    std::function<void()> wait = [&] {
      ++waits;
      Main::Tasks().AfterSeconds(60, wait);
    };
    Main::Tasks().AfterSeconds(60, wait);
    for (int day = 1; day <= 7; ++day) {
      const double progress = Main::data->levelValue;
      const int commits = device.store.commits;
      const int waited = waits;
      for (int i = 0; i < kFramesPerDay; ++i) m.Tick(kFrame);
      SCOPED_TRACE(testing::Message() << "day " << day);
      // One tick of 1 x the standing multiplier of 2 every second.
      EXPECT_NEAR(Main::data->levelValue - progress, 2.0 * 86400, 2.0 * 2);
      EXPECT_NEAR(device.store.commits - commits, 86400 / 5, 1);
      EXPECT_NEAR(waits - waited, 1440, 1);
    }
    EXPECT_NEAR(Main::Clock().timeSinceStart, 7 * 86400.0, 1.0);
  }
  EarningsStep::Unsubscribe();
}

}  // namespace
}  // namespace verdelle
