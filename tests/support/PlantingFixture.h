// A new game run by Main on a fake device, with a fresh catalogue and the
// test layers of the services: the ground of the plant list's rules tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/GameData.h"
#include "core/Main.h"
#include "core/SceneViews.h"
#include "core/Timer.h"
#include "garden/PlantInfo.h"
#include "garden/PlantInfoManager.h"
#include "garden/PlantLevels.h"
#include "garden/PlantUpgradeOffer.h"
#include "platform/Device.h"
#include "platform/PlatformServices.h"
#include "services/Ads.h"
#include "services/Wiring.h"
#include "services/ZarnJsonData.h"

namespace verdelle {

// A plant's scene object that counts what the rules asked of it.
class CountingPlantView : public PlantView {
 public:
  void PlayProductionEffect(double) override { ++effects; }
  void LevelIncreased() override { ++levelUps; }
  void LevelIncreasedNow() override { ++levelUpsNow; }
  // As the plant does: the wait ends and the level rises.
  void Accelerate() override;
  PlantData* record = nullptr;
  int effects = 0, levelUps = 0, levelUpsNow = 0, accelerated = 0;
};

inline void CountingPlantView::Accelerate() {
  ++accelerated;
  if (!record || record->level != 0) return;
  if (record->timer) record->timer->Invalidate();
  PlantLevels::IncreaseLevel(*record);
}

class PlantingFixture : public ::testing::Test {
 protected:
  explicit PlantingFixture(bool earnings = false) {
    ZarnJsonData::Reset();
    Ads::Reset();
    PlantUpgradeOffer::Reset();
    if (earnings) wiring_ = std::make_unique<Wiring>(Wiring::Options{.earnings = true, .services = false});
    Start();
  }
  ~PlantingFixture() override {
    main.reset();
    wiring_.reset();
    PlantUpgradeOffer::Reset();
    Ads::Reset();
    ZarnJsonData::Reset();
  }

  // Starts (or restarts, from what the store holds) the game.
  void Start() {
    main.reset();
    catalogue.reset();  // a new run reads the catalogue afresh
    Main::Hooks hooks = Wiring::RulesHooks();
    hooks.loadPlantInfoPositions = [this] { catalogue->LoadPlantInfoPositions(); };
    catalogue = std::make_unique<PlantInfoManager>(std::move(*CatalogueData::LoadEmbedded().data));
    main = std::make_unique<Main>(std::move(hooks));
  }
  void Restart() {
    Main::SaveGameData();
    Start();
  }

  GameData& data() { return *Main::data; }
  GameData_World& world() { return *data().currentWorld; }
  GameData_Island& island() { return *data().currentIsland; }
  const PlantInfo& Kind(int32_t position) { return *catalogue->world0.at(static_cast<size_t>(position)); }

  // Frames of game time; the fake clock moves with them.
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) {
      device.clock.Advance(TimeSpan::FromSeconds(dt));
      main->Tick(dt);
    }
  }
  void Seconds(float s, float dt = 0.1f) { Frames(static_cast<int>(s / dt + 0.5f), dt); }

  // Puts the record on a floor place as the placing protocol would.
  static void Place(PlantData& record, int32_t floor, int32_t place) {
    record.floor = floor;
    record.place = place;
    record.planted = true;
  }

  TestDevice device{7};
  TestPlatformServices platform;
  std::unique_ptr<PlantInfoManager> catalogue;
  std::unique_ptr<Main> main;

 private:
  // Joins the earnings step to every loaded state when asked for.
  std::unique_ptr<Wiring> wiring_;
};

}  // namespace verdelle
