// Seed growth times with and without the power that shortens them.
#include <gtest/gtest.h>

#include "garden/GrowthTime.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

class GrowthTimeTest : public NewGameFixture {};

TEST_F(GrowthTimeTest, ExamplesOfRanks) {
  struct Case {
    int32_t rank;
    int64_t seconds;
  } cases[] = {{0, 6}, {1, 15}, {9, 134}, {40, 902}, {80, 2262}};
  for (const auto& c : cases) EXPECT_EQ(GrowthTime::Seconds(c.rank, &world0()), c.seconds) << c.rank;
}

TEST_F(GrowthTimeTest, PowerOneShortensBeforeTruncating) {
  PlaceDecoration(world0(), 1);
  EXPECT_EQ(GrowthTime::Seconds(0, &world0()), 5);  // trunc(5.4)
  EXPECT_EQ(GrowthTime::Seconds(9, &world0()), 120);
  PlaceDecoration(world0(), 14);
  EXPECT_EQ(GrowthTime::Seconds(9, &world0()), 119);  // 134.x * 0.89
}

}  // namespace
}  // namespace verdelle
