// Boosters in use: the fertilizer's factor and the watering's taps as frame
// tasks on game time, resuming them after a restart, and the cooldowns.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Timer.h"
#include "economy/Boosters.h"
#include "support/RunningGameFixture.h"

namespace verdelle {
namespace {

class BoosterEffectTest : public RunningGameFixture {
 protected:
  double Factor() { return island().boosterProduction; }
};

TEST_F(BoosterEffectTest, FertilizerTriplesProductionForItsSeconds) {
  const struct {
    std::vector<int32_t> powers;
    double factor;
  } cases[] = {{{}, 3.0}, {{10}, 3.02}, {{10, 14}, 3.022}, {{14}, 3.0}};
  for (const auto& c : cases) {
    StartCase();
    for (int32_t p : c.powers) PlaceDecoration(world0(), p);
    Restart(false);
    GameData_Booster& f = Booster(BoosterType::Fertilizer);
    Boosters::Activate(f);
    EXPECT_EQ(f.activated, device.clock.UtcNow());
    EXPECT_EQ(Factor(), c.factor);
    Run(9.9f);
    EXPECT_EQ(Factor(), c.factor);
    Run(0.2f);
    EXPECT_EQ(Factor(), 1.0);
  }
}

TEST_F(BoosterEffectTest, WateringTapsEveryPlantTenTimesASecond) {
  auto shown = AddPlant(world0(), 0, 5);
  auto seed = AddPlant(world0(), 1, 0);
  seed->level = 0;
  auto away = AddPlant(AddWorld(1), 0, 7);
  RecordingPlantView shownView, seedView;
  shown->plant = &shownView;
  seed->plant = &seedView;
  const double before = island().bubbles;
  Boosters::Activate(Booster(BoosterType::Watering));
  Run(4.95f);
  EXPECT_EQ(shownView.autoTaps, 49);
  Run(1.0f);
  // Level 1: (1 + 4) seconds, 50 taps; the earnings step ticks alongside.
  EXPECT_EQ(shownView.autoTaps, 50);
  EXPECT_EQ(seedView.autoTaps, 0);  // a seed is tapped for its yield only, without a show
  // Only the shown plant credits oxygen; every record advances the level.
  EXPECT_GE(island().bubbles - before, 50 * 5 * 2);
  EXPECT_LT(island().bubbles - before, 50 * 5 * 2 + 7 * 5 * 2);
}

TEST_F(BoosterEffectTest, NoTapIsLostToLongFrames) {
  const struct {
    float step;
    int32_t level;
    int taps;
  } cases[] = {{1.0f / 60, 1, 50}, {1.0f / 30, 1, 50}, {1.0f / 3, 1, 50}, {1.7f, 3, 70}, {0.0998f, 2, 60}};
  for (const auto& c : cases) {
    StartCase();
    auto p = AddPlant(world0(), 0, 1);
    RecordingPlantView view;
    p->plant = &view;
    Restart(false);
    GameData_Booster& w = Booster(BoosterType::Watering);
    w.level = c.level;
    Boosters::UpdatePrice(w);
    Boosters::Activate(w);
    Run(static_cast<float>(w.value) + 2.0f, c.step);
    EXPECT_EQ(view.autoTaps, c.taps) << c.step;
    p->plant = nullptr;
  }
}

TEST_F(BoosterEffectTest, Power11ShortensTheTapInterval) {
  // 4.995 s hold 50 taps 0.0998 s apart, but only 49 of 0.1 s.
  for (bool power : {false, true}) {
    StartCase();
    auto p = AddPlant(world0(), 0, 1);
    RecordingPlantView view;
    p->plant = &view;
    if (power) PlaceDecoration(world0(), 11);
    Restart(false);
    Boosters::Activate(Booster(BoosterType::Watering));
    Run(4.995f, 0.005f);
    EXPECT_EQ(view.autoTaps, power ? 50 : 49);
    p->plant = nullptr;
  }
}

TEST_F(BoosterEffectTest, ResumingAfterARestart) {
  auto p = AddPlant(world0(), 0, 1);
  GameData_Booster& f = Booster(BoosterType::Fertilizer);
  GameData_Booster& w = Booster(BoosterType::Watering);
  f.activated = device.clock.UtcNow() - TimeSpan::FromSeconds(4);
  w.activated = device.clock.UtcNow() - TimeSpan::FromSeconds(2.35);
  Main::SaveGameData();
  Restart(true);
  // Four seconds into ten: six more at x3.
  EXPECT_EQ(Factor(), 3.0);
  RecordingPlantView view;
  for (auto& r : *(*data().World(0)->plants)[0]) r->plant = &view;
  Run(5.9f);
  EXPECT_EQ(Factor(), 3.0);
  Run(0.2f);
  EXPECT_EQ(Factor(), 1.0);
  // 2.35 s into a level-1 watering: trunc(2.65 x 10) taps.
  EXPECT_EQ(view.autoTaps, 26);
  for (auto& r : *(*data().World(0)->plants)[0]) r->plant = nullptr;
}

TEST_F(BoosterEffectTest, NothingResumesOutsideTheEffect) {
  const struct {
    double secondsAgo;
    bool resumed;
  } cases[] = {{0, false}, {0.5, true}, {9.99, true}, {10, false}, {3600, false}, {-5, false}};
  for (const auto& c : cases) {
    StartCase();
    island().fertilizer->activated = device.clock.UtcNow() - TimeSpan::FromSeconds(c.secondsAgo);
    Main::SaveGameData();
    Restart(true);
    EXPECT_EQ(Factor(), c.resumed ? 3.0 : 1.0) << c.secondsAgo;
  }
}

TEST_F(BoosterEffectTest, ASecondFertilizerAfterAReloadKeepsItsFullLength) {
  GameData_Booster& f = Booster(BoosterType::Fertilizer);
  Boosters::Activate(f);
  Run(6.0f);
  // A reload ended the cooldown; the second use's ten seconds count from now.
  Boosters::Activate(f);
  Run(9.9f);
  EXPECT_EQ(Factor(), 3.0);
  Run(0.2f);
  EXPECT_EQ(Factor(), 1.0);
}

TEST_F(BoosterEffectTest, TwoWateringSeriesAfterAReloadRunSideBySide) {
  auto p = AddPlant(world0(), 0, 1);
  RecordingPlantView view;
  p->plant = &view;
  GameData_Booster& w = Booster(BoosterType::Watering);
  Boosters::Activate(w);
  Run(2.0f);
  Boosters::Activate(w);
  Run(10.0f);
  EXPECT_EQ(view.autoTaps, 100);
  p->plant = nullptr;
}

TEST_F(BoosterEffectTest, AnEffectEndsWithItsState) {
  Boosters::Activate(Booster(BoosterType::Watering));
  Boosters::Activate(Booster(BoosterType::Fertilizer));
  // The state is replaced mid-effect (a load in a test, a tool): the old
  // booster's taps and reset touch nothing of the new one.
  StartNewGame();
  auto p = AddPlant(world0(), 0, 1);
  RecordingPlantView view;
  p->plant = &view;
  island().boosterProduction = 5;
  Run(12.0f);
  EXPECT_EQ(view.autoTaps, 0);
  EXPECT_EQ(Factor(), 5.0);
  p->plant = nullptr;
}

TEST_F(BoosterEffectTest, CooldownsAreKeptAcrossARestart) {
  GameData_Booster& w = Booster(BoosterType::Watering);
  Boosters::Activate(w);
  Boosters::StartWaiting(w);
  ASSERT_TRUE(w.timer->isActive);
  Run(60.0f, 0.5f);
  Main::SaveGameData();
  Restart(true);
  GameData_Booster& again = Booster(BoosterType::Watering);
  ASSERT_TRUE(again.timer->isActive);
  EXPECT_NEAR(again.timer->GetTimeLeft().TotalSeconds(), 245 - 60, 0.01);
  // The reload has no cooldown and the offline booster none to start.
  Boosters::StartWaiting(Booster(BoosterType::ReloadBoosters));
  Boosters::StartWaiting(Booster(BoosterType::OfflineEarnings));
  EXPECT_FALSE(Booster(BoosterType::ReloadBoosters).timer->isActive);
  EXPECT_FALSE(Booster(BoosterType::OfflineEarnings).timer->isActive);
}

TEST_F(BoosterEffectTest, PricesFollowDecorationsOfTheWorldCurrentAtLoad) {
  GameData_Booster& w = Booster(BoosterType::Watering);
  w.level = 2;
  Boosters::UpdatePrice(w);
  PlaceDecoration(world0(), 5);
  EXPECT_EQ(w.price, 4392 * 0.98);
  // Another world's decoration recomputes nothing until the next recomputation.
  GameData_World& other = AddWorld(1);
  data().currentWorld = &other;
  PlaceDecoration(other, 14);
  EXPECT_EQ(w.price, 4392 * 0.98);
}

}  // namespace
}  // namespace verdelle
