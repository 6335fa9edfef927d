// The growth display's rules: the persistent timer and the countdown.
#include "garden/GrowthWait.h"

#include <gtest/gtest.h>

#include "core/Timer.h"
#include "support/PlantingFixture.h"

namespace verdelle {
namespace {

// Checks the wait that turns a level-0 seed into a level-1 plant. The countdown text is tested as
// a plain function. The other tests call StartWait on a record and let the fixture move time
// forward, so the level rises through the record's own timer. StartWait answers Scheduled for a
// new wait, Resumed for one that is running or was restored after a restart, and NotASeed once the
// plant has grown.
TEST(GrowthWaitCountdown, ShowsHoursMinutesSecondsAndNeverANegativeTime) {
  EXPECT_EQ(GrowthWait::Countdown(TimeSpan::FromSeconds(134)), "00:02:14");
  // 3725 s is 1 x 3600 + 2 x 60 + 5.
  EXPECT_EQ(GrowthWait::Countdown(TimeSpan::FromSeconds(3725)), "01:02:05");
  EXPECT_EQ(GrowthWait::Countdown(TimeSpan::FromSeconds(-3)), "00:00:00");
}

class GrowthWaitTest : public PlantingFixture {
 protected:
  // The starter seed of a new game, placed.
  PlantData& Starter() {
    PlantData& seed = *(*world().plants->get(0))->front();
    Place(seed, 0, 0);
    return seed;
  }
};

TEST_F(GrowthWaitTest, AWaitGrowsTheSeedOnceWhenItEnds) {
  PlantData& seed = Starter();
  ASSERT_TRUE(seed.timer);
  EXPECT_EQ(GrowthWait::StartWait(seed, &world()), GrowthWait::Start::Scheduled);
  EXPECT_EQ(seed.timer->GetTimeLeft(), TimeSpan::FromSeconds(6));
  // Starting again while it runs changes nothing.
  EXPECT_EQ(GrowthWait::StartWait(seed, &world()), GrowthWait::Start::Resumed);
  // The wait lasts 6 s: 5.9 s is just short of it, and 0.3 s more makes 6.2 s.
  Seconds(5.9f);
  EXPECT_EQ(seed.level, 0);
  Seconds(0.3f);
  EXPECT_EQ(seed.level, 1);
  Seconds(10);
  EXPECT_EQ(seed.level, 1);
  EXPECT_EQ(GrowthWait::StartWait(seed, &world()), GrowthWait::Start::NotASeed);
}

TEST_F(GrowthWaitTest, TheWaitSurvivesARestartAndEndsOnTime) {
  data().level = 4;
  PlantData& seed = Starter();
  GrowthWait::StartWait(seed, &world());
  Seconds(4);
  Restart();
  // Fetched again, because `seed` refers to the record from before the restart.
  PlantData& again = *(*world().plants->get(0))->front();
  ASSERT_EQ(again.level, 0);
  EXPECT_EQ(GrowthWait::StartWait(again, &world()), GrowthWait::Start::Resumed);
  // 6 s less the 4 s that ran before the restart.
  EXPECT_NEAR(again.timer->GetTimeLeft().TotalSeconds(), 2.0, 0.01);
  Seconds(2.2f);
  EXPECT_EQ(again.level, 1);
}

TEST_F(GrowthWaitTest, ARecordWithoutCatalogueEntryGetsItsOwnTimer) {
  PlantData orphan;
  orphan.index = 999;
  EXPECT_EQ(GrowthWait::StartWait(orphan, &world()), GrowthWait::Start::Scheduled);
  EXPECT_EQ(orphan.timer->Key(), "plantWaiting9990");
  Seconds(6.2f);
  EXPECT_EQ(orphan.level, 1);
}

}  // namespace
}  // namespace verdelle
