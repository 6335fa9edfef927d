// The bird's interval and its choice of shelf, on a fake clock and a seeded random source.
#include "events/FlyingBonusSchedule.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/Device.h"
#include "services/ZarnJsonData_Defaults.h"

namespace verdelle {
namespace {

// Checks the timing and the drop planning of FlyingBonusSchedule without a scene. The timing tests
// hand in explicit times counted from this start, so nothing waits on a real clock. The drop tests
// keep a seeded TestDevice alive while PlanDrop draws its random values.
const DateTime kStart = DateTime::FromCivilOrMin(2024, 4, 1, 10, 0, 0, DateTimeKind::Utc);

ZarnJsonData_Defaults On(int32_t freq = 60) {
  ZarnJsonData_Defaults d;
  d.Flying_Bonus = true;
  d.Flying_Bonus_Freq = freq;
  return d;
}

TEST(FlyingBonusScheduleTest, AFrequencyOfZeroOrLessSwitchesItOff) {
  for (const auto& [freq, active] :
       std::vector<std::pair<int32_t, bool>>{{60, true}, {1, true}, {0, false}, {-30, false}}) {
    FlyingBonusSchedule s(kStart);
    s.UpdateValues(On(freq));
    EXPECT_EQ(s.isActive, active) << freq;
    // A million seconds is more than eleven days, so the interval is long past and the frequency
    // alone decides.
    EXPECT_EQ(s.Due(kStart.AddSeconds(1e6), On(freq), false, 10), active) << freq << ", the clock far on";
  }
}

TEST(FlyingBonusScheduleTest, DueOnlyAfterAWholeIntervalWithEveryConditionMet) {
  FlyingBonusSchedule s(kStart);
  s.UpdateValues(On(60));
  ZarnJsonData_Defaults d = On(60);
  d.Flying_Bonus_Lvl = 3;
  // Level 3 is the lowest that passes with Flying_Bonus_Lvl at 3: level 2 is refused, level 30
  // accepted.
  const struct {
    double seconds;
    bool switchOn, bird;
    int32_t level;
    bool due;
  } cases[] = {
      {59.9, true, false, 3, false}, {60.0, true, false, 3, false},  // strictly after the interval
      {60.1, true, false, 3, true},  {60.1, false, false, 3, false}, {60.1, true, true, 3, false},
      {60.1, true, false, 2, false}, {600, true, false, 30, true},
  };
  for (const auto& c : cases) {
    d.Flying_Bonus = c.switchOn;
    EXPECT_EQ(s.Due(kStart.AddSeconds(c.seconds), d, c.bird, c.level), c.due) << c.seconds << " " << c.level;
  }
  // Restart moves the start to 100 s, so the limit becomes 160 s: 150 is refused although it is
  // well past the first limit, and 161 passes.
  s.Restart(kStart.AddSeconds(100));
  d.Flying_Bonus = true;
  EXPECT_FALSE(s.Due(kStart.AddSeconds(150), d, false, 3));
  EXPECT_TRUE(s.Due(kStart.AddSeconds(161), d, false, 3));
}

TEST(FlyingBonusScheduleTest, NoDropWithoutAFloor) {
  TestDevice device(3);
  EXPECT_FALSE(FlyingBonusSchedule::PlanDrop(0, 2.5f));
  EXPECT_FALSE(FlyingBonusSchedule::PlanDrop(-1, 2.5f));
}

TEST(FlyingBonusScheduleTest, DropsLandOnEveryFloorOfTheWorldWithinTheirRanges) {
  TestDevice device(11);
  std::set<int32_t> floors;
  for (int i = 0; i < 400; ++i) {
    const auto d = FlyingBonusSchedule::PlanDrop(4, 2.5f);
    ASSERT_TRUE(d);
    ASSERT_GE(d->floor, 0);
    ASSERT_LT(d->floor, 4);
    floors.insert(d->floor);
    // Floor 0 lands at -3.23 and floor 3 at 3 * 2.5 - 3.23 = 4.27.
    EXPECT_FLOAT_EQ(d->landingY, d->floor * 2.5f - 3.23f);
    EXPECT_GE(d->startY - d->landingY, 2.2f - 1e-4f);
    EXPECT_LE(d->startY - d->landingY, 5.2f + 1e-4f);
    EXPECT_GE(d->landingX, -2.2f);
    EXPECT_LE(d->landingX, 2.2f);
  }
  EXPECT_EQ(floors.size(), 4u);
}

TEST(FlyingBonusScheduleTest, TheSameSeedGivesTheSameDrops) {
  std::vector<float> first, second;
  for (auto* out : {&first, &second}) {
    // A new device for each pass starts the seed again; sharing one would let the second pass
    // carry on the first one's sequence.
    TestDevice device(99);
    for (int i = 0; i < 5; ++i) {
      const auto d = *FlyingBonusSchedule::PlanDrop(3, 2.5f);
      out->insert(out->end(), {static_cast<float>(d.floor), d.startY, d.landingX});
    }
  }
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace verdelle
