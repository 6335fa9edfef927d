// How a plant looks: growth stages, planter colours and the pattern colour,
// and when it shows its floating "+".
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "garden/PlantGrowth.h"
#include "garden/PlantPlus.h"
#include "garden/PlanterColors.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

TEST(PlantGrowth, StageOfEveryLevel) {
  struct Case {
    int32_t level, stage;
  } cases[] = {{-3, 0}, {0, 0},  {1, 1},  {9, 1},  {10, 2}, {19, 2}, {20, 3},
               {30, 4}, {39, 4}, {40, 5}, {49, 5}, {50, 5}, {60, 5}};
  for (const auto& c : cases) EXPECT_EQ(PlantGrowth::StageForLevel(c.level), c.stage) << c.level;
}

TEST(PlantGrowth, LookChangesAtEveryTenthLevel) {
  struct Case {
    int32_t level;
    bool changes;
    int32_t stage;
    bool crossFade;
  } cases[] = {{9, false, 0, false}, {10, true, 2, true},   {20, true, 3, true}, {30, true, 4, true},
               {40, true, 5, true},  {45, false, 0, false}, {50, true, 5, false}};
  for (const auto& c : cases) {
    const auto change = PlantGrowth::StageChangeAt(c.level);
    ASSERT_EQ(change.has_value(), c.changes) << c.level;
    if (!change) continue;
    EXPECT_EQ(change->stage, c.stage) << c.level;
    EXPECT_EQ(change->crossFade, c.crossFade) << c.level;
  }
}

TEST(PlanterColors, LaterCopiesGetTheSameSeededColourOnEveryStart) {
  // Copy 2 of kind 7: the generator is seeded with 9, on every machine.
  const int32_t expected = PlanterColors::SeededEntry(7, 2);
  EXPECT_EQ(expected, PlanterColors::SeededEntry(9, 0));
  EXPECT_EQ(expected, 2);  // pinned: a changed generator would recolour saved games
  for (int start = 0; start < 3; ++start) {
    PlantData copy;
    copy.index = 7;
    copy.plantNumber = 2;
    EXPECT_EQ(PlanterColors::Resolve(copy, 5, false, 16), expected);
    EXPECT_EQ(copy.planterColor, expected + 1);
  }
  // Over many copies all four entries occur.
  std::set<int32_t> seen;
  for (int32_t n = 1; n < 64; ++n) seen.insert(PlanterColors::SeededEntry(0, n));
  EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2, 3}));
}

TEST(PlanterColors, FirstCopiesAndStoredColours) {
  struct Case {
    int32_t stored, plantNumber, origin;
    bool customization;
    int32_t entry, storedAfter;
  } cases[] = {
      {0, 0, 5, false, 4, 5},    // the kind's authored colour, 1-based
      {0, 0, 5, true, 0, 1},     // customisation on: the first colour
      {7, 0, 5, false, 6, 7},    // a chosen colour stays
      {7, 3, 5, false, 6, 7},    // also on later copies
      {40, 0, 5, false, 0, 40},  // out of the palette: drawn as entry 0, kept
      {0, 0, 99, false, 0, 99},  // an authored index out of range likewise
      {-2, 0, 2, false, 1, 2},   // a negative value counts as not chosen
  };
  for (const auto& c : cases) {
    PlantData p;
    p.planterColor = c.stored;
    p.plantNumber = c.plantNumber;
    EXPECT_EQ(PlanterColors::Resolve(p, c.origin, c.customization, 16), c.entry) << c.stored;
    EXPECT_EQ(p.planterColor, c.storedAfter) << c.stored;
  }
}

TEST(PlanterColors, OverlayBrightensAndDarkensTheTwoShadedEntries) {
  std::vector<uint32_t> palette(16, 0xFF808080);
  palette[3] = 0xFF204080;
  palette[13] = 0xFF102030;
  const ColorRgba bright = PlanterColors::OverlayColor({0.9f, 0.5f, 0.25f, 0.8f}, palette);
  EXPECT_NEAR(bright.r, 0.8f, 1e-6);
  EXPECT_EQ(bright.g, 0.0f);
  EXPECT_EQ(bright.b, 0.0f);
  EXPECT_EQ(bright.a, 0.8f);
  const ColorRgba negative = PlanterColors::OverlayColor({-0.25f, 1, 1, 1}, palette);
  EXPECT_EQ(negative.r, -0.5f);

  const ColorRgba shade = PlanterColors::OverlayColor(ColorRgba::FromArgb(palette[3]), palette);
  // Blue-ish 0x204080 (hue 0.583) turns by -0.1 in hue and -0.4 in value.
  EXPECT_EQ(shade.a, 0.7f);
  const float v = 0x80 / 255.0f - 0.4f;
  EXPECT_NEAR(std::max({shade.r, shade.g, shade.b}), v, 1e-5);
  EXPECT_GT(shade.g, shade.r);  // hue moved towards green-cyan, past the red side
  EXPECT_EQ(PlanterColors::OverlayColor(ColorRgba::FromArgb(palette[13]), palette).a, 0.7f);
}

class PlantPlusTest : public NewGameFixture {};

TEST_F(PlantPlusTest, AtMostOnePlusEveryTenthOfASecondAndNoneOffScreen) {
  PlantPlus plus;
  EXPECT_TRUE(plus.TryShow(3.0f, 0.5f));
  EXPECT_FALSE(plus.TryShow(3.05f, 0.5f));
  EXPECT_FALSE(plus.TryShow(3.0999f, 0.5f));
  EXPECT_TRUE(plus.TryShow(3.11f, 0.5f));
  EXPECT_FALSE(plus.TryShow(5.0f, 6.5f));
  EXPECT_FALSE(plus.TryShow(5.0f, -6.01f));
  EXPECT_TRUE(plus.TryShow(5.0f, -6.0f));
}

TEST_F(PlantPlusTest, AmountIsOneTicksProduction) {
  auto p = AddPlant(world0(), 0, 10);
  EXPECT_EQ(PlantPlus::Amount(*p), 20);  // multiplier 2 with none running
  island().boosterProduction = 3;
  data().multi_4_expiration = device.clock.UtcNow() + TimeSpan::FromHours(1);
  EXPECT_EQ(PlantPlus::Amount(*p), 240);
}

}  // namespace
}  // namespace verdelle
