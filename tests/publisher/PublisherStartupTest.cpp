// The publisher layer's start: channel switches, review build, starting grant.
#include "publisher/PublisherStartup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "publisher/RuqGameData.h"
#include "support/ServicesFixture.h"

namespace verdelle {
namespace {

namespace fs = std::filesystem;

// Starts the publisher layer with a chosen channel and a gameconfig.json in a temporary data
// directory, then reads the flags, balances and store keys it leaves behind. Config and SetChannel
// have to come before PublisherStartup::Run, which acts on what they set. The process id in the
// directory name keeps test processes that run side by side apart.
class PublisherStartupTest : public ServicesFixture {
 protected:
  PublisherStartupTest() {
    dir = fs::temp_directory_path() / ("verdelle-startup-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Device::SetDataDir(dir.string());
  }
  ~PublisherStartupTest() override { fs::remove_all(dir); }

  // The stream is a temporary, so the file is flushed and closed when this statement ends, before
  // Run reads it.
  void Config(const std::string& text) { std::ofstream(dir / "gameconfig.json") << text; }
  void SetChannel(const std::string& channel) {
    DesktopAdSettings s;
    s.channel = channel;
    platform.sdk.Configure(s);
  }
  fs::path dir;
};

TEST_F(PublisherStartupTest, TheChannelNameSetsTestModeAndVideoSkipping) {
  struct Case {
    const char* channel;
    bool test;
    bool skip;
  };
  // A lower-case "test" anywhere in the name turns on test mode, and "testad" turns on video
  // skipping as well. The match is case-sensitive, so tesTad sets neither.
  const Case cases[] = {
      {"", false, false},          {"store", false, false}, {"store_test", true, false}, {"testad", true, true},
      {"qa_testad_2", true, true}, {"TEST", false, false},  {"tesTad", false, false},
  };
  for (const auto& c : cases) {
    ResetGlue();
    SetChannel(c.channel);
    PublisherStartup::Run();
    EXPECT_EQ(GameTest::isEnabled, c.test) << c.channel;
    EXPECT_EQ(GameTest::isSkipVideoAd, c.skip) << c.channel;
  }
  EXPECT_TRUE(Logged("GetChannel = tesTad"));
  EXPECT_TRUE(Logged("isSkipVideoAd = False"));
}

TEST_F(PublisherStartupTest, AReviewBuildSkipsVideos) {
  // No channel is set here, so skipping comes from the file alone and test mode stays off.
  Config(R"({"isPinCe":true})");
  PublisherStartup::Run();
  EXPECT_FALSE(GameTest::isEnabled);
  EXPECT_TRUE(GameTest::isSkipVideoAd);
}

TEST_F(PublisherStartupTest, TheStartingGrantIsPaidOncePerInstallation) {
  Config(R"({"initCoin":1})");
  for (int start = 0; start < 2; ++start) {
    Main m;
    Main::data->currentIsland = Main::data->Island(0);
    ASSERT_TRUE(Main::data->currentIsland);
    // Stopped on purpose, so the scale of 1 read after Run shows that Run sets it.
    m.SetTimeScale(0.0f);
    int done = 0;
    PublisherStartup::Run([&] { ++done; });
    EXPECT_EQ(done, 1);
    // The first start pays 1e11 bubbles to the current island and 100000 crystals. The second
    // finds the initCoin flag in the store and pays nothing.
    EXPECT_EQ(Main::data->currentIsland->bubbles, start == 0 ? 1e11 : 0.0) << start;
    EXPECT_EQ(Main::data->crystals, start == 0 ? 100000 : 0) << start;
    EXPECT_EQ(Main::Clock().timeScale, 1.0f);
    EXPECT_TRUE(Ruq::GameData::GetBool("initCoin"));
    // The restart: the saved state is gone, the store's flag is not.
    Main::data->crystals = 0;
    Main::data->currentIsland->bubbles = 0;
  }
}

TEST_F(PublisherStartupTest, TheShippedFileGrantsNothing) {
  Main m;
  Main::data->currentIsland = Main::data->Island(0);
  PublisherStartup::Run();
  EXPECT_EQ(Main::data->crystals, 0);
  // Without a grant the flag is not written either, so a later configuration with a grant could
  // still pay it.
  EXPECT_FALSE(device.store.HasKey("initCoin"));
}

}  // namespace
}  // namespace verdelle
