// The earnings engine: tick timing, production with boosters, multipliers
// and powers, the oxygen entry point and the per-second figures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "economy/Bubbles.h"
#include "economy/Earnings.h"
#include "economy/EarningsStep.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

// Drives the earnings engine with game times chosen by the test instead of a real frame loop. The
// first UpdateEarnings that meets a plant links it to its world and island and sets a first due
// time within the next second; later calls pay one tick when that time has come. A tick adds to
// level progress and, in the current world, to oxygen; the recording view counts the effects,
// which is how Run recognises ticks. Tests that need exact times make one call to set the plant up
// and then overwrite nextTime. Bubbles::Update and the per-second figures are checked without
// ticks.
class EarningsTest : public NewGameFixture {
 protected:
  // A plant shown on a floor of the current world.
  std::shared_ptr<PlantData> ShownPlant(double value) {
    auto p = AddPlant(world0(), 0, value);
    p->plant = &view;
    return p;
  }
  // Frames of 1/60 s from `from` until `until`; returns the game times of ticks.
  std::vector<float> Run(float from, float until, int* effects = nullptr) {
    std::vector<float> ticks;
    int seen = view.effects;
    for (int frame = 0;; ++frame) {
      // Computed from the frame number, as adding 1/60 repeatedly would pile up float rounding.
      const float now = from + static_cast<float>(frame) / 60.0f;
      if (now > until) break;
      Earnings::UpdateEarnings(data(), now);
      if (view.effects != seen) {
        ticks.push_back(now);
        seen = view.effects;
      }
    }
    if (effects) *effects = view.effects;
    return ticks;
  }
  void SetMultiplier(DateTime& expiration, double hoursFromNow) {
    expiration = device.clock.UtcNow() + TimeSpan::FromHours(hoursFromNow);
  }

  RecordingPlantView view;
};

TEST_F(EarningsTest, FirstTickWithinASecondThenEverySecond) {
  auto p = ShownPlant(1);
  const auto ticks = Run(10.0f, 14.5f);
  ASSERT_EQ(p->insideWorld, &world0());
  EXPECT_EQ(p->insideIsland, &island());
  ASSERT_GE(ticks.size(), 4u);
  EXPECT_GE(ticks[0], 10.0f);
  EXPECT_LE(ticks[0], 11.0f + 1.0f / 60.0f);
  for (size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i] - ticks[i - 1], 1.0f, 1.0f / 60.0f + 1e-4f);
}

TEST_F(EarningsTest, FirstOffsetsAreSpreadOverTheSecond) {
  std::vector<std::shared_ptr<PlantData>> plants;
  for (int i = 0; i < 200; ++i) plants.push_back(AddPlant(world0(), i, 1));
  Earnings::UpdateEarnings(data(), 5.0f);
  float lowest = 2, highest = -1;
  for (const auto& p : plants) {
    lowest = std::min(lowest, p->nextTime - 5.0f);
    highest = std::max(highest, p->nextTime - 5.0f);
  }
  EXPECT_GE(lowest, 0.0f);
  EXPECT_LT(lowest, 0.05f);
  EXPECT_LE(highest, 1.0f);
  EXPECT_GT(highest, 0.95f);
}

TEST_F(EarningsTest, Power9ShortensTheTickAndPower14StrengthensIt) {
  auto p = ShownPlant(1);
  Earnings::UpdateEarnings(data(), 0.0f);
  p->nextTime = 0.0f;  // due now
  Earnings::UpdateEarnings(data(), 0.0f);
  EXPECT_EQ(p->nextTime, 1.0f);
  PlaceDecoration(world0(), 9);
  // This tick is due at 1.0 and still moves the due time by the old second; the shorter interval
  // of 0.95 shows in the spacing one tick later.
  Earnings::UpdateEarnings(data(), 1.0f);
  EXPECT_EQ(p->interval, 0.95f);
  EXPECT_EQ(p->nextTime, 2.0f);  // the interval before the change
  Earnings::UpdateEarnings(data(), 2.0f);
  EXPECT_FLOAT_EQ(p->nextTime, 2.95f);
  PlaceDecoration(world0(), 14);
  Earnings::UpdateEarnings(data(), p->nextTime);
  // 1 − 0.05 × 1.1: decoration 14 adds a tenth to the reduction.
  EXPECT_EQ(p->interval, 0.945f);
  // Storing the decoration restores one second from the next tick on.
  (*world0().decorations->get(9))->floor = -1;
  Earnings::UpdateEarnings(data(), p->nextTime);
  // Decoration 14 still stands, but has nothing to strengthen here without 9.
  EXPECT_EQ(p->interval, 1.0f);
}

TEST_F(EarningsTest, StalledFrameLoopCatchesUpOneTickPerFrame) {
  auto p = ShownPlant(1);
  Earnings::UpdateEarnings(data(), 0.0f);
  p->nextTime = 1.0f;
  int before = view.effects;
  // Due times advance by the interval from the last due time, not from the current time, so missed
  // ticks are made up. The twelfth call finds nextTime at 12 and pays nothing.
  for (int frame = 0; frame < 12; ++frame) Earnings::UpdateEarnings(data(), 11.0f);  // 10 s without a frame
  EXPECT_EQ(view.effects - before, 11);  // ticks due at 1 … 11, one per frame
  EXPECT_EQ(p->nextTime, 12.0f);
}

struct ProductionCase {
  const char* name;
  double boosterProduction;
  std::vector<int> multipliers;  // running factors
  std::vector<int> powers;
  // Oxygen, raised by power 8 but not by power 7.
  double credited;
  // Level progress, raised by power 7 but not by power 8.
  double progress;
};

// Before powers, the expected figures are value × booster × twice the sum of the running factors:
// 10 × 3 × 8 is 240 for x4 with fertiliser, and all four give 10 × 132. With no factor running the
// multiplier is 2, not 1.
TEST_F(EarningsTest, ProductionWithBoostersMultipliersAndPowers) {
  // Results are compared exactly, and 1.02f widened to double is not the double 1.02. Power 8 uses
  // the float, while the power 7 rows need double factors.
  const double p8 = static_cast<double>(1.02f);
  const ProductionCase cases[] = {
      {"plain", 1, {}, {}, 20, 20},
      {"x4 and fertiliser", 3, {4}, {}, 240, 240},
      {"x2 and x10", 1, {2, 10}, {}, 240, 240},
      {"all four", 1, {2, 4, 10, 50}, {}, 1320, 1320},
      {"power 8", 1, {}, {8}, 20 * p8, 20},
      {"power 8 and 14", 1, {}, {8, 14}, 20 * static_cast<double>(1.022f), 20},
      {"power 7", 1, {}, {7}, 20, 20 * 1.02},
      {"power 7 and 14", 1, {}, {7, 14}, 20, 20 * 1.022},
      {"power 14 alone", 1, {}, {14}, 20, 20},
  };
  for (const auto& c : cases) {
    // Each row needs a fresh game, or balances, expirations and decorations of the row before
    // would add up.
    StartNewGame();
    auto p = ShownPlant(10);
    island().boosterProduction = c.boosterProduction;
    for (int f : c.multipliers) {
      DateTime& e = f == 2    ? data().multi_2_expiration
                    : f == 4  ? data().multi_4_expiration
                    : f == 10 ? data().multi_10_expiration
                              : data().multi_50_expiration;
      SetMultiplier(e, 1);
    }
    for (int power : c.powers) PlaceDecoration(world0(), power);
    const double amount = Earnings::AddBubbles(*p);
    EXPECT_EQ(island().bubbles, c.credited) << c.name;
    EXPECT_EQ(data().levelValue, c.progress) << c.name;
    // The returned amount leaves out powers 7 and 8: it is 20 in the power 8 row, where about 20.4
    // is credited.
    EXPECT_EQ(amount, 10 * c.boosterProduction * Earnings::GetMultiplier(data())) << c.name;
  }
}

TEST_F(EarningsTest, PlantOfAnotherWorldOnlyAddsLevelProgress) {
  GameData_World& other = AddWorld(1);
  auto p = AddPlant(other, 62, 10);
  Earnings::UpdateEarnings(data(), 0.0f);
  // Past the latest first offset of one second, and a single call pays one tick however late it
  // is: 10 × 2 is 20.
  Earnings::UpdateEarnings(data(), 2.0f);
  EXPECT_EQ(island().bubbles, 0);
  EXPECT_EQ(data().levelValue, 20);
  EXPECT_EQ(p->insideWorld, &other);
}

TEST_F(EarningsTest, TickPlaysTheEffectWithTheCreditedAmount) {
  auto p = ShownPlant(10);
  Earnings::UpdateEarnings(data(), 0.0f);
  p->nextTime = 0.0f;
  Earnings::UpdateEarnings(data(), 0.5f);
  EXPECT_EQ(view.effects, 1);
  EXPECT_EQ(view.lastAmount, 20);
  // A tap runs one yield without the tick's effect.
  Earnings::AddBubbles(*p);
  EXPECT_EQ(view.effects, 1);
  EXPECT_EQ(island().bubbles, 40);
}

TEST_F(EarningsTest, MultiplierEndingExactlyNowIsInactive) {
  data().multi_2_expiration = device.clock.UtcNow();
  EXPECT_EQ(Earnings::GetMultiplier(data()), 2);
  // One tick of time left already counts as running.
  data().multi_2_expiration = device.clock.UtcNow() + TimeSpan::FromTicks(1);
  EXPECT_EQ(Earnings::GetMultiplier(data()), 4);
  data().multi_50_expiration = device.clock.UtcNow() + TimeSpan::FromHours(1);
  EXPECT_EQ(Earnings::GetMultiplier(data()), 104);
}

TEST_F(EarningsTest, OnlyGreenOxygenChangesAndEveryChangeRaisesAnEvent) {
  int added = 0, spent = 0;
  auto a = Main::OnBubblesAdd.Subscribe([&] { ++added; });
  auto s = Main::OnBubblesSpent.Subscribe([&] { ++spent; });
  Bubbles::Update(BubbleType::Yellow, 5);
  Bubbles::Update(BubbleType::Purple, -5);
  EXPECT_EQ(island().bubbles, 0);
  EXPECT_EQ(added + spent, 0);
  Bubbles::Update(BubbleType::Green, 0);
  // A change of zero counts as a gain and still raises the event.
  EXPECT_EQ(added, 1);
  island().bubbles = 10;
  Bubbles::Update(BubbleType::Green, -7);
  EXPECT_EQ(spent, 1);
  EXPECT_EQ(island().bubbles, 3);
}

// Gains and spends are scaled by power 8 alike, but a spend never takes the balance below zero.
TEST_F(EarningsTest, APowerEightSpendNeverEndsBelowZero) {
  const double p8 = static_cast<double>(1.02f), p14 = static_cast<double>(1.022f);
  // A spend is scaled before it is held at zero: 98 × 1.022 is 100.156, more than the 100 there,
  // so 0 remains, while 90 × 1.022 leaves 8.02.
  struct Case {
    const char* name;
    std::vector<int32_t> powers;
    double balance, change, expected;
  } cases[] = {
      {"no power, a spend of the whole balance", {}, 100, -100, 0},
      {"no power, a spend of part", {}, 100, -40, 60},
      {"power 8, a spend of part takes 2 % more", {8}, 100, -50, 100 - 50 * p8},
      {"power 8, a spend of the whole balance leaves 0", {8}, 100, -100, 0},
      {"power 8 and 14, just under the balance", {8, 14}, 100, -98, 0},
      {"power 8 and 14, a spend of part", {8, 14}, 100, -90, 100 - 90 * p14},
      {"power 8, a gain keeps the factor", {8}, 0, 100, 100 * p8},
      {"a spend larger than the balance", {}, 5, -7, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty set takes away the decorations of the row before.
    world0().decorations.emplace();
    for (int32_t power : c.powers) PlaceDecoration(world0(), power);
    island().bubbles = c.balance;
    int spent = 0;
    auto s = Main::OnBubblesSpent.Subscribe([&] { ++spent; });
    Bubbles::Update(BubbleType::Green, c.change);
    EXPECT_DOUBLE_EQ(island().bubbles, c.expected);
    EXPECT_GE(island().bubbles, 0);
    // A spend cut off at zero still raises its event once.
    EXPECT_EQ(spent, c.change < 0 ? 1 : 0);
  }
}

TEST_F(EarningsTest, AmountsThatAreNotFiniteAreNeverCreditedOrSpent) {
  island().bubbles = 50;
  int events = 0;
  auto a = Main::OnBubblesAdd.Subscribe([&] { ++events; });
  auto s = Main::OnBubblesSpent.Subscribe([&] { ++events; });
  // Once infinite or NaN, a balance could not be brought back by adding finite amounts.
  for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()})
    Bubbles::Update(BubbleType::Green, v);
  EXPECT_EQ(island().bubbles, 50);
  EXPECT_EQ(events, 0);
}

TEST_F(EarningsTest, EarningsPerSecondFigures) {
  AddPlant(world0(), 0, 3);
  AddPlant(world0(), 0, 4);
  world0().plants->set(9, std::nullopt);  // a list a document left null
  auto seed = AddPlant(world0(), 1, 0);
  EXPECT_EQ(Earnings::GetEarningsPerSec(world0()), 7);
  EXPECT_EQ(Earnings::GetWorldsEarningsPerSecond(island()), 1);  // ceil(0.7)

  // Each world is rounded up on its own; world 3 never counts.
  AddPlant(AddWorld(2), 103, 1);
  AddPlant(AddWorld(3), 103, 1000);
  // World 0 gives 0.7 and world 2 gives 0.1; rounded up apart they make 2, while their sum would
  // make 1.
  EXPECT_EQ(Earnings::GetWorldsEarningsPerSecond(island()), 2);

  // The share is taken left to right: 100 x 55 x 0.01 is 55, 100 x 0.55 is not.
  StartNewGame();
  AddPlant(world0(), 0, 100);
  island().offlineEarnings->level = 10;
  // 100 × 0.55 comes out just above 55 in double and would round up to 56.
  EXPECT_EQ(Earnings::GetWorldsEarningsPerSecond(island()), 55);
  island().offlineEarnings->level = 19;
  EXPECT_EQ(Earnings::GetWorldsEarningsPerSecond(island()), 100);
}

TEST_F(EarningsTest, StepJoinsTheFrameEventOnce) {
  auto p = AddPlant(world0(), 0, 1);
  EarningsStep::Subscribe(data());
  EarningsStep::Subscribe(data());
  EXPECT_EQ(Main::OnUpdate.HandlerCount(), 1u);
  Main::OnUpdate.Raise();
  // Set by a plant's first update, so it shows that the frame event reached the engine.
  EXPECT_EQ(p->insideWorld, &world0());
  EarningsStep::Unsubscribe();
  EXPECT_FALSE(EarningsStep::IsSubscribed());
  EXPECT_EQ(Main::OnUpdate.HandlerCount(), 0u);
}

}  // namespace
}  // namespace verdelle
