// Growth waits of seeds: the persistent timer, the countdown and accelerating.
#include "garden/SeedWait.h"

#include <gtest/gtest.h>

#include "core/Timer.h"
#include "support/PlantingFixture.h"

namespace verdelle {
namespace {

// Checks a seed's wait from start to end, including the shortcut that ends it early. StartWait
// schedules a wait or resumes a running or restored one, and the record's timer raises the level
// from 0 to 1 when it ends. Accelerate does the same at once and must also remove the stored wait,
// or the seed could be raised a second time.
TEST(SeedWaitCountdown, ShowsHoursMinutesSecondsAndNeverANegativeTime) {
  EXPECT_EQ(SeedWait::Countdown(TimeSpan::FromSeconds(134)), "00:02:14");
  EXPECT_EQ(SeedWait::Countdown(TimeSpan::FromSeconds(3725)), "01:02:05");
  EXPECT_EQ(SeedWait::Countdown(TimeSpan::FromSeconds(-3)), "00:00:00");
}

class SeedWaitTest : public PlantingFixture {
 protected:
  // The starter seed of a new game, placed.
  PlantData& Starter() {
    PlantData& seed = *(*world().plants->get(0))->front();
    Place(seed, 0, 0);
    return seed;
  }
};

TEST_F(SeedWaitTest, AWaitGrowsTheSeedOnceWhenItEnds) {
  PlantData& seed = Starter();
  ASSERT_TRUE(seed.timer);
  EXPECT_EQ(SeedWait::StartWait(seed, &world()), SeedWait::Start::Scheduled);
  EXPECT_EQ(seed.timer->GetTimeLeft(), TimeSpan::FromSeconds(6));
  // Starting again while it runs changes nothing.
  EXPECT_EQ(SeedWait::StartWait(seed, &world()), SeedWait::Start::Resumed);
  // 5.9 s stays just under the 6 s wait; the next 0.3 s passes it.
  Seconds(5.9f);
  EXPECT_EQ(seed.level, 0);
  Seconds(0.3f);
  EXPECT_EQ(seed.level, 1);
  Seconds(10);
  EXPECT_EQ(seed.level, 1);
  EXPECT_EQ(SeedWait::StartWait(seed, &world()), SeedWait::Start::NotASeed);
}

TEST_F(SeedWaitTest, TheWaitSurvivesARestartAndEndsOnTime) {
  data().level = 4;
  PlantData& seed = Starter();
  SeedWait::StartWait(seed, &world());
  Seconds(4);
  Restart();
  // The old reference belongs to the state before the restart, so the record is fetched again.
  PlantData& again = *(*world().plants->get(0))->front();
  ASSERT_EQ(again.level, 0);
  EXPECT_EQ(SeedWait::StartWait(again, &world()), SeedWait::Start::Resumed);
  EXPECT_NEAR(again.timer->GetTimeLeft().TotalSeconds(), 2.0, 0.01);
  Seconds(2.2f);
  EXPECT_EQ(again.level, 1);
}

TEST_F(SeedWaitTest, AcceleratingGrowsAtOnceDropsTheStoredWaitAndTellsThePlant) {
  PlantData& seed = Starter();
  CountingPlantView view;
  seed.plant = &view;
  SeedWait::StartWait(seed, &world());
  // Copied first, so the store can be checked after Accelerate whatever became of the timer.
  const std::string key = seed.timer->Key();
  EXPECT_TRUE(device.store.HasKey(key));
  EXPECT_TRUE(SeedWait::Accelerate(seed));
  EXPECT_EQ(seed.level, 1);
  EXPECT_EQ(view.accelerated, 1);
  EXPECT_EQ(view.levelUps, 1);
  EXPECT_FALSE(device.store.HasKey(key));
  // Longer than the full 6 s, so a wait that was still running would show as level 2.
  Seconds(10);
  EXPECT_EQ(seed.level, 1);  // the ended wait raises nothing later
  // The plant is no longer a seed, so a second call refuses and leaves the level at 1.
  EXPECT_FALSE(SeedWait::Accelerate(seed));
  EXPECT_EQ(seed.level, 1);
  // Clears the pointer to the local view, because the record outlives it.
  seed.plant = nullptr;
}

TEST_F(SeedWaitTest, ARecordWithoutCatalogueEntryGetsItsOwnTimer) {
  PlantData orphan;
  orphan.index = 999;
  EXPECT_EQ(SeedWait::StartWait(orphan, &world()), SeedWait::Start::Scheduled);
  EXPECT_EQ(orphan.timer->Key(), "plantWaiting9990");
  Seconds(6.2f);
  EXPECT_EQ(orphan.level, 1);
}

}  // namespace
}  // namespace verdelle
