// Main's load and save entry points on the device store, and the autosave of a recovered state.
#include <gtest/gtest.h>

#include "core/GameDataLoader.h"
#include "core/Main.h"
#include "core/SaveDocument.h"
#include "platform/Device.h"
#include "platform/SaveBackups.h"
#include "services/Wiring.h"

#include <unistd.h>

#include <filesystem>

namespace verdelle {
namespace {

class MainSaveLoadTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Main::loadRefusal.clear();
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

// A disk that stops taking writes: the player hears of it once, the writes
// wait, and the first save that gets through writes them all.
TEST_F(MainSaveLoadTest, AFailingSaveIsToldOncePerRunOfFailures) {
  Main::LoadGameData();
  int told = 0;
  Subscription failing = Main::OnSaveFailing.Subscribe([&] { ++told; });
  device.store.failCommits = true;
  for (int crystals : {5, 6}) {
    Main::data->crystals = crystals;
    Main::SaveGameData();
  }
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(Main::SaveFailing());
  EXPECT_TRUE(device.store.HasPendingChanges());
  device.store.failCommits = false;
  Main::SaveGameData();
  EXPECT_FALSE(Main::SaveFailing());
  EXPECT_FALSE(device.store.HasPendingChanges());
  EXPECT_NE(device.store.GetString("main_game_data").find("\"crystals\":6,"), std::string::npos);
  device.store.failCommits = true;
  Main::SaveGameData();
  EXPECT_EQ(told, 2);
  device.store.failCommits = false;
  Main::SaveGameData();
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
    Main main(Wiring::RulesHooks());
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

TEST_F(MainSaveLoadTest, NothingIsSavedOverAStoredGameThatCouldNotBeRead) {
  device.store.MarkUnreadable("main_game_data");
  {
    Main main(Wiring::RulesHooks());
    EXPECT_FALSE(Main::loadRefusal.empty());
    main.Tick(5.0f);  // the autosave
    main.Tick(5.0f);
    Main::SaveGameData();
  }
  EXPECT_EQ(device.store.commits, 0);
  EXPECT_FALSE(device.store.HasKey("main_game_data"));
}

TEST_F(MainSaveLoadTest, CopiesAtStartBeforeARepairAndEveryHourOfPlay) {
  std::string pattern = (std::filesystem::temp_directory_path() / "verdelle-main-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const std::string dir = pattern;
  Device::SetDataDir(dir);
  SaveBackups backups(dir);
  {
    Main main(Wiring::RulesHooks());  // a new player: nothing stored, nothing to copy
    Main::SaveGameData();
  }
  EXPECT_TRUE(backups.List().empty());
  device.clock.Advance(TimeSpan::FromMinutes(1));
  {
    Main main(Wiring::RulesHooks());
    ASSERT_EQ(backups.List().size(), 1u);
    EXPECT_EQ(backups.List()[0].reason, SaveBackups::Reason::Start);
    for (int i = 0; i < 3600 / 5; ++i) {
      Main::data->crystals = i;  // a garden that changes while it is played
      main.Tick(5.0f);
    }
    // The hour's copy takes the place of the start copy as the day's garden.
    ASSERT_EQ(backups.List().size(), 1u);
    EXPECT_EQ(backups.List()[0].reason, SaveBackups::Reason::Hourly);
    EXPECT_EQ(backups.Read(backups.List()[0].id), SaveDocument::Write(*Main::data));
  }
  // A store that can no longer be read: its text is copied before the repair,
  // and the day's garden stays beside it.
  device.store.SetString("main_game_data", "{\"level\":");
  ASSERT_TRUE(device.store.Save());
  device.clock.Advance(TimeSpan::FromMinutes(1));
  { Main main(Wiring::RulesHooks()); }
  const auto copies = backups.List();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].reason, SaveBackups::Reason::Repair);
  EXPECT_EQ(backups.Read(copies[0].id), "{\"level\":");
  EXPECT_EQ(copies[1].reason, SaveBackups::Reason::Hourly);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace verdelle
