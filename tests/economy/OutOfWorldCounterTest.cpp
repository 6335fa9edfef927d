// The map's counter of an owned world: the share it would pay, the locked
// colour from eight hours, and nothing on a clock manipulated or set back.
#include "economy/OutOfWorldCounter.h"

#include <gtest/gtest.h>

#include "services/TimeCheatDetector.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

class OutOfWorldCounterTest : public NewGameFixture {
 protected:
  ~OutOfWorldCounterTest() override { TimeCheatDetector::Reset(); }
  DateTime Now() const { return device.clock.UtcNow(); }
};

TEST_F(OutOfWorldCounterTest, ReadingsTable) {
  const struct Case {
    double minutesAway;  // negative: the clock is behind the timestamp
    bool cheated;
    int32_t offlineLevel;
    double amount;
    bool locked, stop;
  } cases[] = {
      {60, false, 1, 36000, false, false},           // 100/s for an hour, 10 % paid
      {8 * 60 - 1, false, 1, 287400, false, false},  // cap 8 h (map on), not locked yet
      {8 * 60, false, 1, 288000, true, false},       // from 8 hours: the locked colour
      {20 * 60, false, 1, 288000, true, false},      // the cap holds the amount
      {60, false, 3, 72000, false, false},           // 20 % at booster level 3
      {-30, false, 1, 0, false, false},              // set back: nothing, and counting goes on
      {60, true, 1, 0, false, true},                 // manipulated: nothing, and the counter ends
  };
  for (const Case& c : cases) {
    StartNewGame();
    GameData_World& world = AddWorld(1);
    AddPlant(world, 62, 100);
    world.OOWTimestamp = Now() - TimeSpan::FromMinutes(c.minutesAway);
    island().offlineEarnings->level = c.offlineLevel;
    TimeCheatDetector::cheated = c.cheated;
    const auto r = OutOfWorldCounter::Read(data(), world, Now());
    EXPECT_EQ(r.amount, c.amount) << c.minutesAway;
    EXPECT_EQ(r.locked, c.locked) << c.minutesAway;
    EXPECT_EQ(r.stop, c.stop) << c.minutesAway;
    if (!c.cheated) {
      EXPECT_EQ(world.OOWEarnings, c.minutesAway < 0 ? 0 : r.amount * (c.offlineLevel == 1 ? 10 : 5));
    }
  }
}

}  // namespace
}  // namespace verdelle
