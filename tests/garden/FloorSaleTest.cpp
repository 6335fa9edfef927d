// Price and level requirement of the floor for sale.
#include "garden/FloorSale.h"

#include <gtest/gtest.h>

#include "core/PlayerLevel.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

// Checks the price and level asked for a floor directly, without a column, and then the curve of
// the player's level requirement. The price takes the world's record because decorations held
// there lower it, while the level depends only on world and floor.
class FloorSaleTest : public NewGameFixture {};

TEST_F(FloorSaleTest, PricesAndLevels) {
  const struct {
    int32_t world, floor;
    double price;
    int32_t level;
  } cases[] = {{0, 2, 40000, 20}, {0, 3, 202500, 40}, {0, 4, 640000, 60}, {1, 2, 6002500, 140}, {2, 2, 51840000, 260}};
  // The listed prices fit 2500 n^4 with n = floor + 5 * world: floor 2 of world 1 has n = 7,
  // giving 6002500.
  for (const auto& c : cases) {
    EXPECT_EQ(FloorSale::Price(c.world, c.floor, &world0()), c.price) << c.world << "/" << c.floor;
    EXPECT_EQ(FloorSale::LevelRequired(c.world, c.floor), c.level) << c.world << "/" << c.floor;
  }
}

TEST_F(FloorSaleTest, Power6DiscountAndItsStrengthening) {
  PlaceDecoration(world0(), 14);
  EXPECT_EQ(FloorSale::Price(0, 2, &world0()), 40000);  // power 14 alone
  PlaceDecoration(world0(), 6);
  EXPECT_EQ(FloorSale::Price(0, 2, &world0()), 40000 * 0.9449999928474426);
  // Removes decoration 14 too, so the weaker discount can be seen alone.
  StartNewGame();
  PlaceDecoration(world0(), 6);
  EXPECT_EQ(FloorSale::Price(0, 2, &world0()), 40000 * 0.949999988079071);
  // A stored decoration holds no power.
  (*world0().decorations->get(6))->floor = -1;
  EXPECT_EQ(FloorSale::Price(0, 2, &world0()), 40000);
}

TEST(PlayerLevel, RequirementCurve) {
  // The values follow 500 * level^1.75: level 2 gives 500 * 3.3636, about 1681.79.
  EXPECT_EQ(PlayerLevel::Requirement(1), 500);
  EXPECT_NEAR(PlayerLevel::Requirement(2), 1681.79, 0.01);
  EXPECT_NEAR(PlayerLevel::Requirement(10), 28117.1, 0.1);
  EXPECT_NEAR(PlayerLevel::Requirement(100), 1581138.8, 0.1);
}

}  // namespace
}  // namespace verdelle
