// Booster strengths and prices per level, the price scale of the
// configuration and the power-5 discount.
#include <gtest/gtest.h>

#include <cmath>

#include "core/RoundHalfEven.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

// Checks strength and price through the members of GameData_Booster itself, so the booster
// recomputes its own figures. At sets the level and calls UpdatePrice before handing back the live
// booster; IncreaseLevel does both in one step. The price scale and placed decorations count at
// that moment, so a test sets them up before it calls At.
class BoosterTest : public NewGameFixture {
 protected:
  GameData_Booster& At(BoosterType type, int32_t level) {
    auto& b = *island().GetBooster(type);
    b.level = level;
    b.UpdatePrice();
    return b;
  }
};

TEST_F(BoosterTest, ValuesAndPricesPerLevel) {
  const struct {
    BoosterType type;
    int32_t level;
    double value, price;
  } cases[] = {
      {BoosterType::Fertilizer, 1, 10, 500},    {BoosterType::Fertilizer, 2, 11, 2378},
      {BoosterType::Watering, 1, 5, 750},       {BoosterType::Watering, 2, 6, 4392},
      {BoosterType::Repellant, 1, 500, 250},    {BoosterType::Repellant, 2, std::pow(2.0, 1.9500000476837158) * 500, 966},
      {BoosterType::OfflineEarnings, 1, 0, 1000},
  };
  for (const auto& c : cases) {
    const auto& b = At(c.type, c.level);
    EXPECT_DOUBLE_EQ(b.value, c.value) << static_cast<int>(c.type) << "/" << c.level;
    EXPECT_EQ(b.price, c.price) << static_cast<int>(c.type) << "/" << c.level;
  }
  // The factor 2^1.95, about 3.864, serves both repellant figures: × 500 it is a strength of
  // 1931.9, left unrounded, and × 250 a price of 966 after rounding.
  EXPECT_NEAR(At(BoosterType::Repellant, 2).value, 1931.9, 0.05);
}

TEST_F(BoosterTest, IncreaseLevelRecomputes) {
  auto& b = At(BoosterType::Fertilizer, 1);
  b.IncreaseLevel();
  EXPECT_EQ(b.level, 2);
  EXPECT_EQ(b.price, 2378);
  EXPECT_EQ(b.value, 11);
}

TEST_F(BoosterTest, ReloadBoosterHasNoCurve) {
  auto& b = *island().reloadBoosters;
  // 7 and 3 are arbitrary marks that survive only if UpdatePrice leaves this type alone.
  b.price = 7;
  b.value = 3;
  b.UpdatePrice();
  EXPECT_EQ(b.price, 7);
  EXPECT_EQ(b.value, 3);
}

TEST_F(BoosterTest, PriceScaleFormsTheExponentInSinglePrecision) {
  ZarnJsonData::data.Defaults.Booster_Prices = 1.1f;
  // Multiplying as floats matters: the last bits of the exponent move the price at level 11 by a
  // whole unit.
  const float exponent = 1.1f * 2.25f;
  EXPECT_EQ(At(BoosterType::Fertilizer, 11).price, RoundHalfEven(std::pow(11.0, static_cast<double>(exponent)) * 500));
  EXPECT_EQ(At(BoosterType::Fertilizer, 11).price, 188981);  // 188980 with a double exponent
}

TEST_F(BoosterTest, Power5DiscountsWithoutRoundingAgain) {
  PlaceDecoration(world0(), 5);
  EXPECT_EQ(At(BoosterType::Watering, 2).price, 4392 * 0.98);
  PlaceDecoration(world0(), 14);
  EXPECT_EQ(At(BoosterType::Watering, 2).price, 4392 * 0.978);
}

TEST_F(BoosterTest, ArrivingConfigurationRecomputesPrices) {
  auto& b = At(BoosterType::Fertilizer, 2);
  // b refers to the island's own booster, so it shows the new price once parsing is done.
  ZarnJsonData::ParseData(nlohmann::ordered_json::parse(R"({"Defaults":{"Booster_Prices":2}})"));
  EXPECT_EQ(b.price, RoundHalfEven(std::pow(2.0, 4.5) * 500));
  EXPECT_EQ(island().reloadBoosters->price, 0);
}

}  // namespace
}  // namespace verdelle
