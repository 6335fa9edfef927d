// Main's load and save entry points on the device store, and the autosave of a recovered state.
#include <gtest/gtest.h>

#include "core/GameDataLoader.h"
#include "core/Main.h"
#include "platform/Device.h"

namespace verdelle {
namespace {

class MainSaveLoadTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Main::data.reset();
  }
  TestDevice device;
};

TEST_F(MainSaveLoadTest, LoadEndsWithTheStateLoadedEvent) {
  GameData* seen = nullptr;
  int calls = 0;
  Subscription loaded = Main::OnStateLoaded.Subscribe([&] {
    ++calls;
    seen = Main::data.get();
    ASSERT_NE(seen, nullptr);
    EXPECT_NE(seen->currentWorld, nullptr);
    EXPECT_TRUE(seen->shelvesBought.has_value());  // after the repairs
  });
  Main::LoadGameData();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, Main::data.get());
}

TEST_F(MainSaveLoadTest, SaveWritesTheDocumentAndCommits) {
  Main::SaveGameData();  // no state yet: nothing to write
  EXPECT_FALSE(device.store.HasKey("main_game_data"));
  Main::LoadGameData();
  Main::data->crystals = 42;
  Main::SaveGameData();
  EXPECT_EQ(device.store.commits, 1);
  EXPECT_FALSE(device.store.HasPendingChanges());
  EXPECT_NE(device.store.GetString("main_game_data").find("\"crystals\":42,"), std::string::npos);
  Main::LoadGameData();
  EXPECT_EQ(Main::data->crystals, 42);
}

TEST_F(MainSaveLoadTest, PortBuildsAFreshState) {
  device.store.SetInt("crystals", 9);
  Main::PortGameData();
  EXPECT_EQ(Main::data->crystals, 9);
}

TEST_F(MainSaveLoadTest, RecoveredStateIsCommittedAtOnceAndThenAutosaved) {
  device.store.SetString("main_game_data", "{\"level\":");
  ASSERT_TRUE(device.store.Save());
  {
    Main main;
    EXPECT_EQ(device.store.commits, 2);  // the copy went to disk during the load
    EXPECT_FALSE(device.store.HasPendingChanges());
    main.Tick(5.0f);  // the autosave
  }
  EXPECT_EQ(device.store.commits, 3);
  const auto r = GameDataLoader::Load(device.store, "");
  EXPECT_TRUE(r.clean);
  ASSERT_EQ(device.store.Keys().size(), 2u);
  EXPECT_EQ(device.store.GetString(device.store.Keys()[1]), "{\"level\":");
}

}  // namespace
}  // namespace verdelle
