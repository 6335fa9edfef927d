// A game started with the full hooks: configuration read, earnings first in the frame.
#include <gtest/gtest.h>

#include "core/Main.h"
#include "economy/EarningsStep.h"
#include "platform/Device.h"
#include "services/GameHooks.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

TEST(GameHooksTest, NewGameReadsTheConfigurationAndEarnsFromTheFirstFrame) {
  TestDevice device;
  ZarnJsonData::Reset();
  {
    Main m(GameHooks::Create());
    EXPECT_TRUE(EarningsStep::IsSubscribed());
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
  EarningsStep::Unsubscribe();
  Main::onStateLoaded = nullptr;
  ZarnJsonData::Reset();
}

}  // namespace
}  // namespace verdelle
