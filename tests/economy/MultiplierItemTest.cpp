// Using multiplier items, and what a time jump is worth.
#include <gtest/gtest.h>

#include "economy/Earnings.h"
#include "economy/MultiplierItem.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

// Each test runs on a fresh game whose clock moves only when told to, so starts and ends of runs
// can be compared exactly, without a tolerance.
class InventoryItemTest : public NewGameFixture {
 protected:
  void Use(InventoryItemType type) { MultiplierItem::Activate(GameData_InventoryItem{type}); }
  DateTime Now() const { return device.clock.UtcNow(); }
};

// The second use comes ten minutes into the run, yet its hour is added to the old end: start + 1 h
// + 1 h, not start + 1 h 10 min.
TEST_F(InventoryItemTest, SameFactorTwiceMakesOneLongerRun) {
  const DateTime start = Now();
  Use(InventoryItemType::Multiplier2_1h);
  device.clock.Advance(TimeSpan::FromMinutes(10));
  Use(InventoryItemType::Multiplier2_1h);
  EXPECT_EQ(data().multi_2_activation, start);
  EXPECT_EQ(data().multi_2_expiration, start + TimeSpan::FromHours(2));
}

TEST_F(InventoryItemTest, DifferentFactorsRunSideBySide) {
  Use(InventoryItemType::Multiplier2_1h);
  Use(InventoryItemType::Multiplier10_1h);
  // The running factors add up before the standing factor of 2 applies: (2 + 10) * 2 = 24.
  EXPECT_EQ(Earnings::GetMultiplier(data()), 24);
  // This lands exactly on both expirations. At that instant the factors have already stopped
  // counting, and only the 2 is left.
  device.clock.Advance(TimeSpan::FromHours(1));
  EXPECT_EQ(Earnings::GetMultiplier(data()), 2);
}

TEST_F(InventoryItemTest, DurationsOfEveryMultiplierItem) {
  const struct {
    InventoryItemType type;
    // A pointer to member, so that one loop can read a different expiration field for each item.
    DateTime GameData::*expiration;
    TimeSpan duration;
  } cases[] = {
      {InventoryItemType::Multiplier2_1h, &GameData::multi_2_expiration, TimeSpan::FromHours(1)},
      {InventoryItemType::Multiplier2_12h, &GameData::multi_2_expiration, TimeSpan::FromHours(12)},
      {InventoryItemType::Multiplier4_7d, &GameData::multi_4_expiration, TimeSpan::FromDays(7)},
      {InventoryItemType::Multiplier10_1h, &GameData::multi_10_expiration, TimeSpan::FromHours(1)},
      {InventoryItemType::Multiplier10_12h, &GameData::multi_10_expiration, TimeSpan::FromHours(12)},
      {InventoryItemType::Multiplier50_1h, &GameData::multi_50_expiration, TimeSpan::FromHours(1)},
  };
  for (const auto& c : cases) {
    // Without a new game the cases would add up: the 12-hour x2 would extend the 1-hour one before
    // it and end after 13 hours.
    StartNewGame();
    Use(c.type);
    EXPECT_EQ(data().*c.expiration, Now() + c.duration) << static_cast<int>(c.type);
  }
}

TEST_F(InventoryItemTest, ExtendingARunningOrJustEndingRun) {
  // Two days left of a x4 run: seven more days make nine.
  data().multi_4_activation = Now() - TimeSpan::FromDays(5);
  data().multi_4_expiration = Now() + TimeSpan::FromDays(2);
  Use(InventoryItemType::Multiplier4_7d);
  EXPECT_EQ(data().multi_4_expiration, Now() + TimeSpan::FromDays(9));
  EXPECT_EQ(data().multi_4_activation, Now() - TimeSpan::FromDays(5));
  // A run ending exactly now is extended, keeping its start.
  data().multi_10_activation = Now() - TimeSpan::FromHours(1);
  // The boundary counts as still running for an extension, although the multiplier itself no
  // longer counts at this moment.
  data().multi_10_expiration = Now();
  Use(InventoryItemType::Multiplier10_1h);
  EXPECT_EQ(data().multi_10_activation, Now() - TimeSpan::FromHours(1));
  EXPECT_EQ(data().multi_10_expiration, Now() + TimeSpan::FromHours(1));
  // A run that ended a moment ago starts afresh.
  data().multi_50_expiration = Now() - TimeSpan::FromTicks(1);
  Use(InventoryItemType::Multiplier50_1h);
  EXPECT_EQ(data().multi_50_activation, Now());
}

TEST_F(InventoryItemTest, TimeJumpsAndTheShopEntryChangeNothingHere) {
  for (auto type : {InventoryItemType::TimeJump1h, InventoryItemType::TimeJump8h, InventoryItemType::TimeJump3d,
                    InventoryItemType::Shop})
    Use(type);
  // MinValue is the expiration of a x2 that was never used.
  EXPECT_EQ(data().multi_2_expiration, DateTime::MinValue());
  EXPECT_EQ(Earnings::GetMultiplier(data()), 2);
  // What the time-jump screen pays for one hour: the away rate of that time.
  AddPlant(world0(), 0, 100);
  // 100 per second is 10 while away at the first offline level, so 3600 * 10 * 2 = 72000.
  EXPECT_EQ(3600 * Earnings::GetWorldsEarningsPerSecond(island()) * Earnings::GetMultiplier(data()), 72000);
}

}  // namespace
}  // namespace verdelle
