// Away earnings of one world: the cap, boosters and multipliers during the
// time away, a clock set back, and the share that is paid.
#include "economy/AwayEarnings.h"

#include <gtest/gtest.h>

#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

class AwayEarningsTest : public NewGameFixture {
 protected:
  // World 0 producing `v` per second, away since `hoursAgo`.
  void Away(double v, double hoursAgo) {
    AddPlant(world0(), 0, v);
    world0().OOWTimestamp = Now() - TimeSpan::FromHours(hoursAgo);
  }
  DateTime Now() const { return device.clock.UtcNow(); }
  void Gardener(bool on) { ZarnJsonData::data.Defaults.Gardener = on; }
  double Compute() {
    AwayEarnings::UpdateOOWEarnings(world0(), Now());
    return world0().OOWEarnings;
  }
};

TEST_F(AwayEarningsTest, ThreeHoursWithTheGardener) {
  Gardener(true);
  Away(100, 3);
  EXPECT_EQ(Compute(), 1080000);
  EXPECT_EQ(AwayEarnings::Share(world0().OOWEarnings, 1), 108000);
}

struct CapCase {
  bool gardener, map, power0, power14Current;
  int32_t hours;
};

TEST_F(AwayEarningsTest, CapTable) {
  const CapCase cases[] = {
      {true, true, false, false, 10},   {true, false, true, false, 11},  {true, true, true, true, 12},
      {false, true, false, false, 8},   {false, true, true, false, 9},   {false, true, true, true, 10},
      {false, false, false, false, 48}, {false, false, true, false, 49}, {false, false, true, true, 50},
      {false, true, false, true, 8},  // power 14 alone adds nothing
  };
  for (const auto& c : cases) {
    StartNewGame();
    GameData_World& other = AddWorld(1);
    ZarnJsonData::data.Defaults.Gardener = c.gardener;
    ZarnJsonData::data.Defaults.Map = c.map;
    if (c.power0) PlaceDecoration(other, 0);
    if (c.power14Current) PlaceDecoration(world0(), 14);
    EXPECT_EQ(AwayEarnings::GetOOCap(other), c.hours) << c.gardener << c.map << c.power0 << c.power14Current;
  }
  // Power 0 counts where it stands, power 14 only in the current world.
  StartNewGame();
  GameData_World& other = AddWorld(1);
  PlaceDecoration(world0(), 0);
  PlaceDecoration(other, 14);
  EXPECT_EQ(AwayEarnings::GetOOCap(other), 8);
  EXPECT_EQ(AwayEarnings::GetOOCap(world0()), 9);
}

TEST_F(AwayEarningsTest, LongAbsenceIsCutToTheCap) {
  Gardener(true);
  Away(100, 30);
  EXPECT_EQ(Compute(), 3600000);
  EXPECT_EQ(AwayEarnings::Share(world0().OOWEarnings, 1), 360000);
  PlaceDecoration(world0(), 0);
  EXPECT_EQ(Compute(), 100 * 11 * 3600);
}

TEST_F(AwayEarningsTest, BoostersFiredBeforeLeavingAddTheirPeriods) {
  Gardener(true);
  Away(100, 3);
  auto fert = island().fertilizer;
  auto water = island().watering;
  ASSERT_EQ(fert->value, 10);
  fert->activated = world0().OOWTimestamp;
  EXPECT_EQ(Compute(), 1080000 + 100 * 10 * 3);
  // Both at once: the shared ten seconds count thirty-fold instead.
  water->value = 10;
  water->activated = world0().OOWTimestamp;
  EXPECT_EQ(Compute(), 1080000 + 100 * 10 * 30);
  // Only the whole seconds of the effect count, and only inside the time away.
  fert->value = 10.9;
  water->activated = world0().OOWTimestamp - TimeSpan::FromSeconds(4);
  EXPECT_EQ(Compute(), 1080000 + 100 * 6 * 30 + 100 * 4 * 3);
}

TEST_F(AwayEarningsTest, MultiplierRunsAddTheirFactorLessOne) {
  Gardener(true);
  Away(100, 3);
  data().multi_2_activation = world0().OOWTimestamp - TimeSpan::FromHours(1);
  data().multi_2_expiration = Now() + TimeSpan::FromHours(1);
  EXPECT_EQ(Compute(), 1080000 + 100 * 10800 * 1);
  data().multi_50_activation = world0().OOWTimestamp;
  data().multi_50_expiration = world0().OOWTimestamp + TimeSpan::FromHours(1);
  EXPECT_EQ(Compute(), 1080000 + 100 * 10800 + 100 * 3600 * 49);
}

TEST_F(AwayEarningsTest, MultiplierPeriodsAreCutToTheBaseCapWithoutPowers) {
  Gardener(false);  // map on: base cap 8 hours
  Away(1, 20);
  PlaceDecoration(world0(), 0);  // the time cap grows to 9 hours, the multiplier cut stays at 8
  data().multi_4_activation = world0().OOWTimestamp;
  data().multi_4_expiration = Now();
  EXPECT_EQ(Compute(), 8 * 3600 * 3 + 9 * 3600);
}

TEST_F(AwayEarningsTest, BoosterAndMultiplierPeriodsAreNotCappedByTheTimeCap) {
  Gardener(false);
  ZarnJsonData::data.Defaults.Map = true;
  Away(1, 100);
  island().fertilizer->value = 20;
  island().fertilizer->activated = Now() - TimeSpan::FromHours(50);  // well before the cap's window
  EXPECT_EQ(Compute(), 8 * 3600 + 20 * 3);
}

TEST_F(AwayEarningsTest, ClockSetBackEarnsNothing) {
  Gardener(true);
  Away(100, 3);
  island().fertilizer->activated = world0().OOWTimestamp;
  AwayEarnings::UpdateOOWEarnings(world0(), world0().OOWTimestamp - TimeSpan::FromSeconds(1));
  EXPECT_EQ(world0().OOWEarnings, 0);
  AwayEarnings::UpdateOOWEarnings(world0(), world0().OOWTimestamp);
  EXPECT_EQ(world0().OOWEarnings, 0);  // the touching instant counts zero seconds
}

TEST_F(AwayEarningsTest, PaidShareWithPower13) {
  EXPECT_EQ(AwayEarnings::Paid(1080000, 1, &world0()), 108000);
  PlaceDecoration(world0(), 13);
  EXPECT_EQ(AwayEarnings::Paid(1080000, 1, &world0()), 108000 * 1.0199999809265137);
  EXPECT_EQ(AwayEarnings::Paid(12345, 1, &world0()), 1235 * 1.0199999809265137);  // not rounded again
  PlaceDecoration(world0(), 14);
  EXPECT_EQ(AwayEarnings::Paid(10, 1, &world0()), 1 * static_cast<double>(1.022f));
}

TEST_F(AwayEarningsTest, ShareIsTakenLeftToRight) {
  const struct {
    double earnings;
    int32_t level;
    double share;
  } cases[] = {{1080000, 1, 108000}, {7, 1, 1}, {100, 10, 55}, {20, 6, 7}, {10, 13, 7}, {100, 19, 100}, {0, 5, 0}};
  for (const auto& c : cases) EXPECT_EQ(AwayEarnings::Share(c.earnings, c.level), c.share) << c.earnings;
}

}  // namespace
}  // namespace verdelle
