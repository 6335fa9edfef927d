// Time jumps: lengths, labels and what they pay at the rates of the moment.
#include "economy/TimeJump.h"

#include <gtest/gtest.h>

#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

using T = InventoryItemType;

class TimeJumpTest : public NewGameFixture {};

TEST_F(TimeJumpTest, LengthsLabelsAndPay) {
  // A world producing 100 per second, offline booster at level 1: away rate ceil(10).
  AddPlant(world0(), 0, 100);
  const struct {
    T type;
    double seconds;
    const char* label;
    double paid;
  } cases[] = {
      {T::TimeJump1h, 3600, "+1 小时", 72000},
      {T::TimeJump8h, 28800, "+8 小时", 576000},
      {T::TimeJump3d, 259200, "+3 天", 5184000},
      {T::Multiplier2_1h, 0, "", 0},
      {T::Shop, 0, "", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeJump::Seconds(c.type), c.seconds);
    EXPECT_EQ(TimeJump::Label(c.type), c.label);
    EXPECT_EQ(TimeJump::Amount(data(), c.type), c.paid);
    EXPECT_EQ(TimeJump::Is(c.type), c.seconds > 0);
  }
}

TEST_F(TimeJumpTest, TheMultiplierAndTheOfflineLevelOfTheMoment) {
  AddPlant(world0(), 0, 100);
  data().multi_10_expiration = device.clock.UtcNow() + TimeSpan::FromMinutes(1);
  island().offlineEarnings->level = 3;  // 20 %
  EXPECT_EQ(TimeJump::Amount(data(), T::TimeJump1h), 3600 * 20 * 20);
}

}  // namespace
}  // namespace verdelle
