// A state like a new game's (world 0, island 0 with its five boosters) held in
// Main::data for one test, on a fake clock, store and random source.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/GameData.h"
#include "core/Main.h"
#include "core/SceneViews.h"
#include "economy/Boosters.h"
#include "platform/Device.h"
#include "services/ZarnJsonData.h"

namespace verdelle {

// A plant's scene object that records what the rules asked of it.
class RecordingPlantView : public PlantView {
 public:
  void PlayProductionEffect(double amount) override {
    ++effects;
    lastAmount = amount;
  }
  // Counted apart from LevelIncreasedNow, so a test can tell which of the two notices the rules
  // sent.
  void LevelIncreased() override { ++levelUps; }
  void LevelIncreasedNow() override { ++levelUpsNow; }
  void AutoTap() override { ++autoTaps; }
  int effects = 0;
  int autoTaps = 0;
  // Holds the latest amount alone; earlier ones are overwritten.
  double lastAmount = 0;
  int levelUps = 0;
  int levelUpsNow = 0;
};

// Holds a hand-built new game in the static Main::data for the length of one test. The device is a
// member, so it exists before the constructor body builds the state and is still there while the
// destructor clears it.
class NewGameFixture : public ::testing::Test {
 protected:
  NewGameFixture() { StartNewGame(); }
  ~NewGameFixture() override {
    // The state and both events are static and would otherwise carry over into the next test.
    Main::data.reset();
    Main::OnBubblesAdd.Clear();
    Main::OnBubblesSpent.Clear();
    ZarnJsonData::Reset();
  }

  // Replaces the state with a new game's (for tables of cases).
  void StartNewGame() {
    ZarnJsonData::Reset();
    Main::data = std::make_unique<GameData>();
    GameData& d = *Main::data;
    // The world and island lists are empty optionals in a new GameData, so they have to be created
    // before anything is set in them.
    d.worlds.emplace();
    d.islands.emplace();
    d.worlds->set(0, std::make_shared<GameData_World>());
    auto island = std::make_shared<GameData_Island>();
    auto booster = [](BoosterType type, const char* key, int32_t level) {
      auto b = std::make_shared<GameData_Booster>();
      b->type = type;
      b->key = key;
      b->level = level;
      // Runs last, once type, key and level are in place, so the price belongs to the finished
      // record.
      Boosters::UpdatePrice(*b);
      return b;
    };
    // This booster starts at level 0, while the other four start at 1.
    island->reloadBoosters = booster(BoosterType::ReloadBoosters, "reloadBoosters-island0", 0);
    island->watering = booster(BoosterType::Watering, "watering-island0", 1);
    island->fertilizer = booster(BoosterType::Fertilizer, "fertilizer-island0", 1);
    island->repellant = booster(BoosterType::Repellant, "repellant-island0", 1);
    island->offlineEarnings = booster(BoosterType::OfflineEarnings, "offlineEarnings-island0", 1);
    d.islands->set(0, island);
    // The current world and island are looked up after both lists are filled, so they refer to the
    // entries just added.
    d.currentWorld = d.World(0);
    d.currentIsland = d.Island(0);
  }

  GameData& data() { return *Main::data; }
  GameData_World& world0() { return *data().World(0); }
  GameData_Island& island() { return *data().currentIsland; }

  GameData_World& AddWorld(int32_t number) {
    // The new world is added to the list but does not become the current one.
    data().worlds->set(number, std::make_shared<GameData_World>());
    return *data().World(number);
  }
  static void PlaceDecoration(GameData_World& world, int32_t index) {
    auto d = std::make_shared<DecorationData>();
    d->index = index;
    world.AddDecorationData(d);
  }
  static std::shared_ptr<PlantData> AddPlant(GameData_World& world, int32_t index, double value) {
    auto p = std::make_shared<PlantData>();
    p->index = index;
    // The plant starts at level 1, already grown, so tests need not wait for it.
    p->level = 1;
    p->value = value;
    world.AddPlantData(p);
    return p;
  }

  TestDevice device{42};
};

}  // namespace verdelle
