// The start-up offer of a backup after a corrupted store: found only when the
// load would start a new garden, asked at start, restored on
// "恢复备份", and a new garden on the other button.
#include "app/StartupBackup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/Game.h"
#include "core/GameDataLoader.h"
#include "core/Main.h"
#include "core/SaveDocument.h"
#include "events/scene/ConfirmationPopup.h"
#include "events/scene/Popup.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

namespace fs = std::filesystem;

class StartupBackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "verdelle-offer-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  // A clean document at `level`, as the game writes one.
  static std::string Garden(int32_t level) {
    TestDevice device;
    auto d = GameDataLoader::Load(device.store, "").data;
    d->level = level;
    return SaveDocument::Write(*d);
  }

  std::string dir;
};

TEST_F(StartupBackupTest, OfferedOnlyWhenTheLoadWouldStartAnew) {
  TestDevice device;
  SaveBackups backups(dir);
  // No document, or one that reads: nothing to offer, whatever the copies.
  EXPECT_FALSE(StartupBackup::Find(device.store, dir));
  backups.Make(Garden(12), SaveBackups::Reason::Hourly);
  device.store.SetString("main_game_data", Garden(3));
  EXPECT_FALSE(StartupBackup::Find(device.store, dir));
  // A document that does not fit but still gives a state: the load goes on with it.
  device.store.SetString("main_game_data", R"({"level":"x","crystals":4})");
  EXPECT_FALSE(StartupBackup::Find(device.store, dir));
  // Text that is no document: the newest copy that reads cleanly.
  device.clock.Advance(TimeSpan::FromHours(1));
  backups.Make("{\"level\":", SaveBackups::Reason::Hourly);
  device.store.SetString("main_game_data", "{\"lev");
  ASSERT_TRUE(device.store.Save());
  const auto offer = StartupBackup::Find(device.store, dir);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->level, 12);
  EXPECT_EQ(offer->copy.reason, SaveBackups::Reason::Hourly);
  EXPECT_FALSE(device.store.HasPendingChanges());  // looking wrote nothing
  ASSERT_TRUE(offer->Restore(device.store));
  EXPECT_EQ(device.store.GetString("main_game_data"), Garden(12));
  EXPECT_FALSE(StartupBackup::Find(device.store, dir));
  // Without any clean copy there is nothing to offer.
  fs::remove_all(dir + "/backups");
  device.store.SetString("main_game_data", "{\"lev");
  EXPECT_FALSE(StartupBackup::Find(device.store, dir));
}

TEST_F(StartupBackupTest, TheOfferIsAskedAtStartAndRestoresOnlyWhenTaken) {
  for (const char* button : {"ConfirmationPopup.Yes", "ConfirmationPopup.No"}) {
    int restores = 0;
    GameHarness::Options o;
    o.store["main_game_data"] = std::string("{\"level\":");
    o.configure = [&](GameOptions& g) {
      g.backupOffer = GameOptions::BackupOffer{"2026-12-24 18:00", 12, [&] { ++restores; }};
    };
    GameHarness h(o);
    h.StepSeconds(1.0);
    ASSERT_TRUE(ConfirmationPopup::Instance()->IsOpen()) << button;
    EXPECT_EQ(h.Label("ConfirmationPopup.Yes.Label"), "恢复备份");
    EXPECT_EQ(h.Label("ConfirmationPopup.No.Label"), "新的花园");
    EXPECT_NE(h.Label("ConfirmationPopup.Message").indexOf("2026-12-24 18:00"), -1)
        << h.Label("ConfirmationPopup.Message").toStdString();
    EXPECT_NE(h.Label("ConfirmationPopup.Message").indexOf("等级 12"), -1);
    // The unreadable text is kept as the load keeps it.
    bool kept = false;
    for (const auto& key : h.device.store.Keys()) kept = kept || key.starts_with(GameDataLoader::kUnreadablePrefix);
    EXPECT_TRUE(kept);
    ASSERT_TRUE(h.Tap(button));
    h.StepSeconds(1.0);
    EXPECT_EQ(restores, std::string(button) == "ConfirmationPopup.Yes" ? 1 : 0) << button;
    // Asked once: a later scene load does not ask again.
    h.game().LoadScene();
    h.StepSeconds(1.0);
    EXPECT_FALSE(ConfirmationPopup::Instance()->IsOpen() &&
                 h.Label("ConfirmationPopup.Yes.Label") == QStringLiteral("恢复备份"));
    // The popup asks about spends again in its own words.
    ConfirmationPopup::Instance()->Show([] {});
    EXPECT_EQ(h.Label("ConfirmationPopup.Yes.Label"), "确定");
    EXPECT_EQ(h.Label("ConfirmationPopup.Message"), "确定要购买吗？");
  }
}

}  // namespace
}  // namespace verdelle
