// A game started through the wiring: configuration read, earnings first in
// the frame, the service steps on pause, resume and quit, all undone after.
#include "services/Wiring.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "economy/EarningsStep.h"
#include "platform/StoredNotifications.h"
#include "services/NotificationCenter.h"
#include "support/ServicesFixture.h"

namespace verdelle {
namespace {

class WiringTest : public ServicesFixture {};

TEST_F(WiringTest, NewGameReadsTheConfigurationAndEarnsFromTheFirstFrame) {
  {
    Wiring wiring;
    Main m(wiring.Hooks());
    EXPECT_TRUE(EarningsStep::IsSubscribed());
    // The loaded state's boosters started: cooldown timers and prices.
    const GameData_Island& island = *Main::data->currentIsland;
    ASSERT_TRUE(island.fertilizer->timer);
    EXPECT_GT(island.fertilizer->price, 0);
    for (int i = 0; i < 3; ++i) m.Tick(1.0f / 60);
    EXPECT_FALSE(ZarnJsonData::isDownloading);
    EXPECT_TRUE(device.store.HasKey("json_data_backup"));

    // A grown plant shown nowhere still adds level progress every tick.
    auto& seed = (*(*Main::data->currentWorld->plants)[0])[0];
    seed->level = 1;
    seed->value = 10;
    const double before = Main::data->levelValue;
    for (int i = 0; i < 150; ++i) m.Tick(1.0f / 60);
    EXPECT_GT(Main::data->levelValue, before);
  }
  // Gone with the wiring: the next game starts from nothing.
  EXPECT_FALSE(EarningsStep::IsSubscribed());
  EXPECT_EQ(NotificationCenter::Instance(), nullptr);
  Main::LoadGameData();
  EXPECT_FALSE(EarningsStep::IsSubscribed());
  Main::data.reset();
}

TEST_F(WiringTest, TheServiceStepsRunOnPauseResumeAndQuit) {
  Wiring wiring;
  {
    Main m(wiring.Hooks());
    EXPECT_NE(NotificationCenter::Instance(), nullptr);
    m.Tick(0.016f);
    EXPECT_TRUE(Logged("clock check result = Unknown, error = NoTimeSource"));
    m.OnApplicationPause(true);
    EXPECT_EQ(StoredNotifications::PendingIn(device.store).size(), 2u);
    const auto names = Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "hc_total"), names.end());
    m.OnApplicationPause(false);
    EXPECT_TRUE(StoredNotifications::PendingIn(device.store).empty());
    m.OnApplicationQuit();
    EXPECT_EQ(StoredNotifications::PendingIn(device.store).size(), 2u);
  }
  Main::data.reset();
}

TEST_F(WiringTest, WithoutServicesOrEarningsOnlyTheStateAndConfigurationLoad) {
  Wiring wiring(Wiring::Options{.earnings = false, .services = false});
  {
    Main m(wiring.Hooks());
    m.Tick(0.016f);
    m.OnApplicationPause(true);
    EXPECT_FALSE(EarningsStep::IsSubscribed());
    EXPECT_EQ(NotificationCenter::Instance(), nullptr);
    EXPECT_TRUE(StoredNotifications::PendingIn(device.store).empty());
    EXPECT_FALSE(Logged("clock check result"));
    EXPECT_TRUE(device.store.HasKey("json_data_backup"));
  }
  Main::data.reset();
}

}  // namespace
}  // namespace verdelle
