// The developer test panel opened from the settings popup on a test channel.
#include "events/scene/TestPanel.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/Game.h"
#include "platform/qt/AppLifecycle.h"
#include "core/Main.h"
#include "events/DailyRewards.h"
#include "events/scene/SettingsPopup.h"
#include "platform/Device.h"
#include "publisher/SDKBundleManager.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

// A game on a test channel with the panel open from the settings popup's test button.
struct TestChannelGame {
  GameHarness h;
  TestChannelGame() {
    DesktopAdSettings settings;
    settings.channel = "test";
    h.platform.sdk.Configure(settings);
    h.Step(3);
    h.Tap("TopBar.Settings");
    h.StepSeconds(0.5);
    h.Tap("SettingsPopup.Test");
    h.Step(2);
  }
  TestPanel* panel() { return SettingsPopup::Instance()->testPanel(); }
};

TEST(TestPanelTest, EachOperationChangesTheStateAsItSays) {
  struct Case {
    const char* button;
    const char* input;
    std::function<void(GameData&)> before;
    std::function<void(GameHarness&, GameData&)> check;
  };
  const Case cases[] = {
      {"TestPanel.Add100lvl", "", [](GameData& d) { d.level = 3; },
       [](GameHarness&, GameData& d) {
         EXPECT_EQ(d.level, 13);
         EXPECT_EQ(d.levelValue, 0);
         EXPECT_NEAR(d.levelValueMax, 44501.11, 0.01);
       }},
      {"TestPanel.ChangedLevel", "abc", [](GameData& d) { d.level = 9; },
       [](GameHarness& h, GameData& d) {
         EXPECT_EQ(d.level, 0);
         EXPECT_TRUE(h.platform.sdk.QuitRequested());
       }},
      {"TestPanel.AddCrystal", "5000", [](GameData& d) { d.crystals = std::numeric_limits<int32_t>::max() - 10; },
       [](GameHarness&, GameData& d) { EXPECT_EQ(d.crystals, std::numeric_limits<int32_t>::max()); }},
      {"TestPanel.BuyGardener", "", [](GameData& d) { d.crystals = 5; },
       [](GameHarness&, GameData& d) { EXPECT_EQ(d.crystals, 2805); }},
      {"TestPanel.AddMoney", "1000", [](GameData& d) { d.currentIsland->bubbles = 10; },
       [](GameHarness&, GameData& d) { EXPECT_GE(d.currentIsland->bubbles, 1010); }},
      {"TestPanel.ChangedDailyRewards", "7", [](GameData&) {},
       [](GameHarness& h, GameData& d) {
         EXPECT_EQ(DailyRewards::day(), 7);
         EXPECT_TRUE(DailyRewards::Check(d, h.device.clock.Now()));
       }},
  };
  for (const Case& c : cases) {
    TestChannelGame g;
    ASSERT_NE(g.panel(), nullptr) << c.button;
    GameData& data = *Main::data;
    c.before(data);
    g.panel()->SetInput(QString::fromUtf8(c.input));
    ASSERT_TRUE(g.h.Tap(c.button)) << c.button;
    g.h.Step(2);
    c.check(g.h, data);
  }
}

TEST(TestPanelTest, ResetAndQuitMakesTheNextStartANewGame) {
  std::map<std::string, KeyValueStore::Value> store;
  {
    TestChannelGame g;
    Main::data->level = 20;
    Main::data->crystals = 999;
    Main::SaveGameData();
    ASSERT_TRUE(g.h.Tap("TestPanel.ResetAndQuit"));
    EXPECT_TRUE(g.h.platform.sdk.QuitRequested());
    // The quit that follows, with its save.
    g.h.game().lifecycle().Quit();
    store = g.h.StoreContents();
  }
  GameHarness::Options again;
  again.store = store;
  GameHarness h(again);
  h.Step(3);
  EXPECT_EQ(Main::data->level, 1);
  EXPECT_EQ(Main::data->crystals, 0);
}

TEST(TestPanelTest, ClosingThePanelOrThePopupDestroysIt) {
  TestChannelGame g;
  ASSERT_NE(g.panel(), nullptr);
  ASSERT_TRUE(g.h.Tap("TestPanel.Close"));
  g.h.Step(2);
  EXPECT_EQ(g.panel(), nullptr);
  EXPECT_EQ(g.h.Find("TestPanel"), nullptr);
  EXPECT_TRUE(SettingsPopup::Instance()->IsOpen());
  g.h.Tap("SettingsPopup.Test");
  ASSERT_NE(g.panel(), nullptr);
  SettingsPopup::Instance()->Close();
  g.h.Step(2);
  EXPECT_EQ(g.h.Find("TestPanel"), nullptr);
}

TEST(TestPanelTest, TheDebuggerToggleOpensAndClosesIt) {
  TestChannelGame g;
  SettingsPopup::Instance()->Close();
  g.h.Step(2);
  SDKBundleManager::Instance().debuggerManager.TogglePanel();
  g.h.StepSeconds(0.5);
  EXPECT_TRUE(SettingsPopup::Instance()->IsOpen());
  EXPECT_NE(g.panel(), nullptr);
  SDKBundleManager::Instance().debuggerManager.TogglePanel();
  g.h.Step(2);
  EXPECT_EQ(g.panel(), nullptr);
}

TEST(TestPanelTest, TheDefaultChannelHasNoWayIn) {
  GameHarness h;
  h.Step(3);
  SettingsPopup::Instance()->Show();
  h.StepSeconds(0.5);
  EXPECT_FALSE(h.IsShown("SettingsPopup.Test"));
  SettingsPopup::Instance()->ShowTEST();
  EXPECT_EQ(SettingsPopup::Instance()->testPanel(), nullptr);
}

TEST(TestPanelTest, TheTestMarkShowsOnlyOnATestChannelAfterTheChannelIsRead) {
  for (const char* channel : {"", "test"}) {
    GameHarness h;
    DesktopAdSettings settings;
    settings.channel = channel;
    h.platform.sdk.Configure(settings);
    // Before the first frame test mode is still on by default: no mark yet.
    EXPECT_FALSE(h.IsShown("TestMarker")) << channel;
    h.Step(3);
    EXPECT_EQ(h.IsShown("TestMarker"), *channel != '\0') << channel;
  }
}

}  // namespace
}  // namespace verdelle
