// The frame timer's pacing: 60 deadlines a second on one clock, whole
// milliseconds to each, missed deadlines skipped.
#include "platform/qt/FrameLoop.h"

#include <gtest/gtest.h>

namespace verdelle {
namespace {

TEST(FrameLoopTest, TenSecondsOfExactTimersMakeSixHundredFrames) {
  int64_t now = 0;
  int frames = 0;
  while (now < 10'000'000'000LL) {
    const int ms = FrameLoop::MillisecondsToNextFrame(now);
    ASSERT_TRUE(ms == 16 || ms == 17) << ms << " at " << now;
    now += ms * 1'000'000LL;
    ++frames;
  }
  EXPECT_EQ(frames, 600);
}

TEST(FrameLoopTest, ALateOrStalledFrameWaitsForTheNextDeadlineOnly) {
  struct Case {
    int64_t elapsedNs;
    int ms;
  };
  const Case cases[] = {
      {0, 17},            // the first deadline is 16.67 ms away
      {16'666'667, 17},   // exactly on a deadline: the next one
      {17'000'000, 17},   // a timer 0.33 ms late
      {33'000'000, 1},    // just before the second deadline
      {100'500'000, 17},  // a 100 ms stall: 116.67 ms is next, none run late
      {999'999'950, 1},   // 10 ns before the 60th deadline
  };
  for (const Case& c : cases) EXPECT_EQ(FrameLoop::MillisecondsToNextFrame(c.elapsedNs), c.ms) << c.elapsedNs;
}

}  // namespace
}  // namespace verdelle
