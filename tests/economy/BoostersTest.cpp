// Booster strengths and prices per level, the price scale of the
// configuration and the power-5 discount.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/RoundHalfEven.h"
#include "economy/Boosters.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

// Checks booster strength, price, cooldown and use through the static functions of Boosters, which
// work on a GameData_Booster living in the new game's island. At writes a level straight into that
// booster and lets UpdatePrice derive value and price from it, so a changed price scale or
// decoration must be in place before At is called. The reference it returns is to the live
// booster, not a copy, which lets a test see later recomputations. For the same reason a second At
// on the same type changes what the first reference shows.
class BoosterTest : public NewGameFixture {
 protected:
  GameData_Booster& At(BoosterType type, int32_t level) {
    auto& b = *island().GetBooster(type);
    b.level = level;
    Boosters::UpdatePrice(b);
    return b;
  }
};

// Fertilizer gives its level plus 9 and watering its level plus 4, while the price follows a power
// of the level, rounded to a whole number: 2^2.25 × 500 is 2378.4, so 2378.
TEST_F(BoosterTest, ValuesAndPricesPerLevel) {
  const struct {
    BoosterType type;
    int32_t level;
    double value, price;
  } cases[] = {
      {BoosterType::Fertilizer, 1, 10, 500},
      {BoosterType::Fertilizer, 2, 11, 2378},
      {BoosterType::Watering, 1, 5, 750},
      {BoosterType::Watering, 2, 6, 4392},
      {BoosterType::Watering, 20, 24, 1558431},
      {BoosterType::Repellant, 1, 500, 250},
      {BoosterType::Repellant, 2, std::pow(2.0, 1.9500000476837158) * 500, 966},
      {BoosterType::OfflineEarnings, 1, 0, 1000},
  };
  for (const auto& c : cases) {
    const auto& b = At(c.type, c.level);
    EXPECT_DOUBLE_EQ(b.value, c.value) << static_cast<int>(c.type) << "/" << c.level;
    EXPECT_EQ(b.price, c.price) << static_cast<int>(c.type) << "/" << c.level;
  }
  EXPECT_NEAR(At(BoosterType::Repellant, 2).value, 1931.9, 0.05);
}

TEST_F(BoosterTest, IncreaseLevelRecomputes) {
  auto& b = At(BoosterType::Fertilizer, 1);
  Boosters::IncreaseLevel(b);
  EXPECT_EQ(b.level, 2);
  EXPECT_EQ(b.price, 2378);
  EXPECT_EQ(b.value, 11);
}

TEST_F(BoosterTest, ReloadBoosterHasNoCurve) {
  auto& b = *island().reloadBoosters;
  b.price = 7;
  b.value = 3;
  Boosters::UpdatePrice(b);
  EXPECT_EQ(b.price, 7);
  EXPECT_EQ(b.value, 3);
}

TEST_F(BoosterTest, PriceScaleFormsTheExponentInSinglePrecision) {
  ZarnJsonData::data.Defaults.Booster_Prices = 1.1f;
  const float exponent = 1.1f * 2.25f;
  EXPECT_EQ(At(BoosterType::Fertilizer, 11).price, RoundHalfEven(std::pow(11.0, static_cast<double>(exponent)) * 500));
  EXPECT_EQ(At(BoosterType::Fertilizer, 11).price, 188981);  // 188980 with a double exponent
}

TEST_F(BoosterTest, Power5DiscountsWithoutRoundingAgain) {
  PlaceDecoration(world0(), 5);
  // 4392 × 0.98 is 4304.16; the fraction stays, since the discount comes after the rounding.
  EXPECT_EQ(At(BoosterType::Watering, 2).price, 4392 * 0.98);
  PlaceDecoration(world0(), 14);
  // Decoration 14 adds a tenth to power 5, so 2 % off becomes 2.2 %.
  EXPECT_EQ(At(BoosterType::Watering, 2).price, 4392 * 0.978);
}

TEST_F(BoosterTest, ArrivingConfigurationRecomputesPrices) {
  auto& b = At(BoosterType::Fertilizer, 2);
  // No At call follows: parsing alone must reprice b. The scale 2 turns the exponent 2.25 into
  // 4.5, so 22.627 × 500 rounds to 11314.
  ZarnJsonData::ParseData(nlohmann::ordered_json::parse(R"({"Defaults":{"Booster_Prices":2}})"));
  EXPECT_EQ(b.price, RoundHalfEven(std::pow(2.0, 4.5) * 500));
  EXPECT_EQ(island().reloadBoosters->price, 0);
}

// The seconds on top of the whole minutes grow with the level for fertilizer and watering:
// watering at 60 has 4 minutes and 64 seconds, thus 5:04.
TEST_F(BoosterTest, CooldownsCountFromTheUse) {
  const struct {
    BoosterType type;
    int32_t level;
    TimeSpan cooldown;
  } cases[] = {
      {BoosterType::Fertilizer, 1, TimeSpan::FromSeconds(5 * 60 + 10)},
      {BoosterType::Fertilizer, 7, TimeSpan::FromSeconds(5 * 60 + 16)},
      {BoosterType::Watering, 1, TimeSpan::FromSeconds(4 * 60 + 5)},   // 0:04:05
      {BoosterType::Watering, 60, TimeSpan::FromSeconds(5 * 60 + 4)},  // the seconds carry into the minutes
      {BoosterType::Repellant, 1, TimeSpan::FromMinutes(3)},
      {BoosterType::Repellant, 30, TimeSpan::FromMinutes(3)},
      {BoosterType::OfflineEarnings, 1, TimeSpan::Zero()},
      {BoosterType::ReloadBoosters, 0, TimeSpan::Zero()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Boosters::CooldownSpan(At(c.type, c.level)), c.cooldown) << static_cast<int>(c.type) << "/" << c.level;
  }
}

TEST_F(BoosterTest, ALevelAtTheTopStaysThere) {
  auto& b = At(BoosterType::Repellant, INT32_MAX);
  // Copied before the call, because b.price would show the new figure itself.
  const double price = b.price;
  // One more would overflow int32_t, which is undefined for signed integers, so the level has to
  // stop here.
  Boosters::IncreaseLevel(b);
  EXPECT_EQ(b.level, INT32_MAX);
  EXPECT_EQ(b.price, price);
  EXPECT_TRUE(std::isfinite(price));
}

TEST_F(BoosterTest, UsedSinceTheFirstLaunch) {
  auto& b = *island().fertilizer;
  data().firstLaunchTime = device.clock.UtcNow();
  EXPECT_FALSE(Boosters::HasBeenUsed(b));
  // A use at the very launch time does not count; one tick later does.
  b.activated = data().firstLaunchTime;
  EXPECT_FALSE(Boosters::HasBeenUsed(b));
  b.activated = data().firstLaunchTime + TimeSpan::FromTicks(1);
  EXPECT_TRUE(Boosters::HasBeenUsed(b));
  // Seconds since the use, whatever the name says.
  b.activated = device.clock.UtcNow() - TimeSpan::FromSeconds(4);
  EXPECT_FLOAT_EQ(Boosters::GetTimeLeft(b), 4.0f);
}

}  // namespace
}  // namespace verdelle
