// The price and production formulas, and a record's level and catalogue entry.
#include <gtest/gtest.h>

#include <cmath>

#include "core/RoundHalfEven.h"
#include "core/Timer.h"
#include "garden/PlantInfo.h"
#include "garden/PlantLevels.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

struct FormulaCase {
  int32_t rank;
  int32_t level;
  double expected;
};

TEST(PlantDataFormulas, ValueAtExamplesAndRankBoundaries) {
  const FormulaCase cases[] = {
      {0, 1, 1},   {0, 10, 11},  {0, 50, 61},  {9, 25, 329},   {40, 1, 49},     {0, 0, 0},  {80, 0, 0},
      {39, 1, 48}, {79, 1, 100}, {80, 1, 101}, {53, 50, 4008}, {119, 50, 9270}, {0, -3, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PlantLevels::GetValue(c.rank, c.level), c.expected) << c.rank << "/" << c.level;
}

TEST(PlantDataFormulas, PriceAtExamplesAndRankBoundaries) {
  const FormulaCase cases[] = {
      {0, 1, 33},        {0, 2, 37},         {0, 10, 77},       {0, 50, 1488},      {1, 1, 443},  {9, 1, 185008},
      {40, 1, 36739279}, {80, 1, 472073897}, {39, 1, 33490076}, {79, 1, 450586959}, {3, 1, 5955}, {4, 1, 13751},
  };
  for (const auto& c : cases) EXPECT_EQ(PlantLevels::GetPrice(c.rank, c.level), c.expected) << c.rank << "/" << c.level;
}

// At these levels a fused multiply-add would round float(L) x 0.01 + 1.25 once
// instead of twice, and the prices would come out one or more lower or higher.
TEST(PlantDataFormulas, PricesWhereAFusedExponentWouldDiffer) {
  const FormulaCase cases[] = {
      {10, 19, 1289889},
      {119, 19, 10052160190},
      {9, 33, 2548948},
      {5, 44, 814343},
  };
  for (const auto& c : cases) {
    volatile float product = static_cast<float>(c.level) * 0.01f;  // rounded on its own, whatever the flags
    ASSERT_NE(product + 1.25f, std::fmaf(static_cast<float>(c.level), 0.01f, 1.25f)) << c.level;
    EXPECT_EQ(PlantLevels::GetPrice(c.rank, c.level), c.expected) << c.rank << "/" << c.level;
  }
}

TEST(PlantDataFormulas, PriceExponentIsFormedInSinglePrecision) {
  // float(51) * 0.01f + 1.25f is 1.7600000381…, not 1.76; the text of the
  // price tells which one was used.
  const float x = 51.0f * 0.01f + 1.25f;
  EXPECT_EQ(PlantLevels::GetPrice(7, 51), RoundHalfEven(std::pow(8.0, 3.75) * std::pow(66.0, static_cast<double>(x))));
}

TEST(PlantDataFormulas, RoundsHalvesToEven) {
  const double cases[][2] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c[0]), c[1]) << c[0];
}

class PlantDataRecordTest : public NewGameFixture {};

TEST_F(PlantDataRecordTest, SetInfoAndLevelRecomputeValue) {
  PlantInfo info;
  info.valueIndex = 9;
  PlantData record;
  record.level = 25;
  PlantLevels::SetInfo(record, &info);
  EXPECT_EQ(record.value, 329);
  RecordingPlantView view;
  record.plant = &view;
  PlantLevels::IncreaseLevel(record);
  EXPECT_EQ(record.level, 26);
  EXPECT_EQ(record.value, PlantLevels::GetValue(9, 26));
  EXPECT_EQ(view.levelUps, 1);
  PlantLevels::IncreaseLevelNow(record);
  EXPECT_EQ(view.levelUpsNow, 1);

  PlantData seed;
  PlantLevels::SetInfo(seed, &info);
  EXPECT_EQ(seed.value, 0);  // a seed produces nothing
}

TEST_F(PlantDataRecordTest, OnlySeedsGetAGrowthTimerThatGrowsThemOnce) {
  PlantInfo info;
  info.valueIndex = 3;
  PlantData grown;
  grown.index = 7;
  grown.level = 12;
  // A stored wait under the seed's key must not reach a grown plant.
  device.store.SetString("plantWaiting70",
                         std::to_string((device.clock.UtcNow() + TimeSpan::FromSeconds(5)).ToBinary()));
  device.store.SetString("plantWaiting70Timespan", std::to_string(TimeSpan::FromSeconds(60).Ticks()));
  PlantLevels::SetInfo(grown, &info);
  EXPECT_EQ(grown.timer, nullptr);

  PlantData seed;
  seed.index = 7;
  PlantLevels::SetInfo(seed, &info);
  ASSERT_NE(seed.timer, nullptr);
  EXPECT_EQ(seed.timer->Key(), "plantWaiting70");
  EXPECT_TRUE(seed.timer->isActive);  // restored from the store
  const Timer* first = seed.timer.get();
  PlantLevels::SetInfo(seed, &info);  // prepared again
  EXPECT_EQ(seed.timer.get(), first);

  device.clock.Advance(TimeSpan::FromSeconds(6));
  for (int frame = 0; frame < 3; ++frame) Main::OnUpdate.Raise();
  EXPECT_EQ(seed.level, 1);
  EXPECT_EQ(seed.value, PlantLevels::GetValue(3, 1));
  EXPECT_EQ(grown.level, 12);
}

}  // namespace
}  // namespace verdelle
