// The desktop layers as the app installs them, under the wired service steps.
#include "platform/qt/DesktopServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/StoredNotifications.h"
#include "services/Wiring.h"
#include "support/ServicesFixture.h"

namespace verdelle {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty data directory. The process id in its name keeps test programs running
// at the same time apart, and removing it first clears what an earlier process with the same id
// may have left.
class DesktopServicesTest : public ServicesFixture {
 protected:
  DesktopServicesTest() {
    dir = fs::temp_directory_path() / ("verdelle-desktop-services-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~DesktopServicesTest() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(DesktopServicesTest, InstallsTheLayersAndPutsTheDefaultsBack) {
  DesktopServices::Options o;
  o.dataDir = dir.string();
  ASSERT_TRUE(o.settings.ApplyOption("channel", "store_test", nullptr));
  ASSERT_TRUE(o.settings.ApplyOption("time-url", "http://127.0.0.1:9/", nullptr));
  int quits = 0;
  o.onQuit = [&] { ++quits; };
  {
    // The constructor installs the layers and the end of this block takes them away, so the checks
    // after it see the defaults again.
    DesktopServices services(o);
    EXPECT_EQ(&PlatformServices::adSdk(), &services.Sdk());
    EXPECT_EQ(PlatformServices::adSdk().GetChannel(), "store_test");
    EXPECT_NE(PlatformServices::http(), nullptr);
    EXPECT_EQ(GameCtrl::dateUrls[0], "http://127.0.0.1:9/");
    PlatformServices::analytics().TrackEvent("level_achieved", std::nullopt);
    // A quit asked of the ad SDK has to come out at the application's onQuit.
    PlatformServices::adSdk().Quit();
    EXPECT_EQ(quits, 1);
  }
  EXPECT_TRUE(fs::exists(dir / "analytics.log"));
  EXPECT_EQ(PlatformServices::http(), nullptr);
  EXPECT_NE(PlatformServices::adSdk().GetChannel(), "store_test");
  // The addresses are static and would carry over into later tests, so they are emptied by hand.
  GameCtrl::dateUrls = {"", "", ""};
}

TEST_F(DesktopServicesTest, OfflineNothingIsSent) {
  DesktopServices::Options o;
  o.offline = true;
  // A time address is set on purpose: offline has to win over it, leaving no HTTP layer at all.
  ASSERT_TRUE(o.settings.ApplyOption("time-url", "http://127.0.0.1:9/", nullptr));
  DesktopServices services(o);
  EXPECT_EQ(PlatformServices::http(), nullptr);
  TimeCheatDetector::Check();
  EXPECT_FALSE(TimeCheatDetector::isChecking) << "answered at once, with an error";
  GameCtrl::dateUrls = {"", "", ""};
}

TEST_F(DesktopServicesTest, TheWiredServiceStepsReachTheDesktopLayers) {
  DesktopServices::Options o;
  o.offline = true;
  o.dataDir = dir.string();
  DesktopServices services(o);
  Wiring wiring;
  {
    // Main lives in its own block, so it is gone before the log is read, while the services
    // beneath it are still installed.
    Main m(wiring.Hooks());
    m.Tick(0.016f);
    // Offline there is nowhere to ask for the time, so the first tick already logs the failed
    // clock check.
    EXPECT_TRUE(Logged("clock check result = Unknown, error = NoTimeSource"));
    m.OnApplicationPause(true);
    // Read from the device's store rather than from memory, which shows that the reminders were
    // really written there.
    EXPECT_EQ(StoredNotifications::PendingIn(device.store).size(), 2u);
    m.OnApplicationPause(false);
    EXPECT_TRUE(StoredNotifications::PendingIn(device.store).empty());
    m.OnApplicationQuit();
  }
  // Static data that outlives the Main object, so it is dropped explicitly.
  Main::data.reset();
  std::ifstream log(dir / "analytics.log");
  std::string line;
  // Set by any line that names the event. The search includes the quotes, so a longer name merely
  // containing hc_total does not match.
  bool total = false;
  while (std::getline(log, line)) total = total || line.find("\"hc_total\"") != std::string::npos;
  EXPECT_TRUE(total);
}

}  // namespace
}  // namespace verdelle
