// The developer test panel opened from the settings popup on a test channel.
#include "events/scene/TestPanel.h"

#include <gtest/gtest.h>

#include <limits>

#include <QBrush>
#include <QGraphicsRectItem>
#include <algorithm>
#include "app/Game.h"
#include "core/Main.h"
#include "core/Timer.h"
#include "events/DailyRewards.h"
#include "events/scene/FlyingBonus.h"
#include "events/scene/SettingsPopup.h"
#include "garden/PlantInfoManager.h"
#include "garden/PlantType.h"
#include "garden/scene/Background.h"
#include "platform/Device.h"
#include "platform/qt/AppLifecycle.h"
#include "publisher/SDKBundleManager.h"
#include "services/ZarnJsonData.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

// A game on a test channel with the panel open from the settings popup's test button.
struct TestChannelGame {
  GameHarness h;
  // The order matters: the channel is configured before the first frame, and the popup gets half a
  // second to open before its test button is tapped. The taps are not checked here, so tests
  // assert that panel() is not null before using it.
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
  // Asked anew on each call, because the panel is destroyed when it closes. It is null from then
  // until the panel is opened again.
  TestPanel* panel() { return SettingsPopup::Instance()->testPanel(); }
};

// The colour of the background's plain fill while it shows; invalid when it does not.
QColor BackgroundFill() {
  // Returns the colour of the first visible rectangle among the background's children. A default
  // QColor is invalid, so "no fill" cannot be mistaken for black, which is a valid colour.
  for (QGraphicsItem* child : Background::Instance()->childItems())
    if (auto* fill = dynamic_cast<QGraphicsRectItem*>(child); fill && fill->isVisible()) return fill->brush().color();
  return {};
}

// Checks one special plant in the places that have to agree: the calendar's day, the positions
// saved for world 0, the list of kinds offered there and the badge on the plants tab.
void ExpectSpecialListed(GameHarness& h, GameData& d, PlantType type, int32_t day) {
  EXPECT_EQ(DailyRewards::day(), day);
  const PlantInfo* info = PlantInfoManager::GetSpecialPlantInfo(type);
  // An ASSERT, since the index is read through this pointer next.
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(d.worlds->get(0)->get()->plantInfoPositions->contains(info->index));
  const auto kinds = PlantInfoManager::GetPlantInfos(0);
  ASSERT_TRUE(kinds.has_value());
  EXPECT_TRUE(std::any_of(kinds->begin(), kinds->end(),
                          [&](const std::shared_ptr<PlantInfo>& p) { return p && p->type == type; }));
  // Either badge will do, because the tab may show the "new" badge or the ordinary one.
  EXPECT_TRUE(h.IsShown("List.Plants.BadgeNew") || h.IsShown("List.Plants.Badge"));
}

TEST(TestPanelTest, EachOperationChangesTheStateAsItSays) {
  // A row is one operation: before puts the game in a known state, input is typed into the panel,
  // the button is tapped and check reads the result.
  struct Case {
    const char* button;
    const char* input;
    std::function<void(GameData&)> before;
    std::function<void(GameHarness&, GameData&)> check;
  };
  // The start values make the edges visible. AddCrystal begins 10 below the int32 maximum and adds
  // 5000, so the sum has to stop at the maximum and not wrap. BuyGardener turns 5 crystals into
  // 2805, a gain of 2800. AddMoney asks for at least 10 + 1000 bubbles and accepts more.
  const Case cases[] = {
      {"TestPanel.Add100lvl", "", [](GameData& d) { d.level = 3; },
       [](GameHarness&, GameData& d) {
         // Ten levels are added to the 3 set before. The progress within the level goes back to 0
         // and the maximum is the one that belongs to level 13.
         EXPECT_EQ(d.level, 13);
         EXPECT_EQ(d.levelValue, 0);
         EXPECT_NEAR(d.levelValueMax, 44501.11, 0.01);
       }},
      {"TestPanel.ChangedLevel", "abc", [](GameData& d) { d.level = 9; },
       [](GameHarness& h, GameData& d) {
         // Text that is not a number is taken as level 0, and the operation asks for a quit as
         // well.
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
         // The day must be the one typed in, and its reward must also be ready to claim at the
         // present time.
         EXPECT_EQ(DailyRewards::day(), 7);
         EXPECT_TRUE(DailyRewards::Check(d, h.device.clock.Now()));
       }},
      // The calendar at the plant's day, the plant in world 0's list and the tab's "new" badge.
      {"TestPanel.AddSilverDollar", "", [](GameData&) {},
       [](GameHarness& h, GameData& d) { ExpectSpecialListed(h, d, PlantType::SilverDollarPlant, 5); }},
      {"TestPanel.AddMothOrchid", "", [](GameData&) {},
       [](GameHarness& h, GameData& d) { ExpectSpecialListed(h, d, PlantType::MothOrchid, 10); }},
      {"TestPanel.AddJellyBean", "", [](GameData&) {},
       [](GameHarness& h, GameData& d) { ExpectSpecialListed(h, d, PlantType::JellyBeanPlant, 15); }},
      {"TestPanel.ReloadBooster", "",
       [](GameData& d) {
         // The three timers are set two hours ahead, so that time left at or below zero can only
         // come from the reload. The ASSERT also guards the timer that the next line uses.
         for (BoosterType t : {BoosterType::Fertilizer, BoosterType::Watering, BoosterType::Repellant}) {
           auto b = d.currentIsland->GetBooster(t);
           ASSERT_TRUE(b && b->timer);
           b->timer->ScheduleTimer(TimeSpan::FromHours(2));
         }
       },
       [](GameHarness&, GameData& d) {
         for (BoosterType t : {BoosterType::Fertilizer, BoosterType::Watering, BoosterType::Repellant})
           EXPECT_LE(d.currentIsland->GetBooster(t)->timer->GetTimeLeft().Ticks(), 0) << static_cast<int>(t);
       }},
      {"TestPanel.DownloadJSON", "", [](GameData&) { ZarnJsonData::data.Defaults.Shop_Lvl_Unlock = 777; },
       [](GameHarness&, GameData&) { EXPECT_NE(ZarnJsonData::data.Defaults.Shop_Lvl_Unlock, 777); }},
      {"TestPanel.DownloadJSON_Kolo", "",
       [](GameData& d) {
         // Both values are put where the operation must change them: an empty reveal time, and 777
         // as a marker that the reloaded defaults have to overwrite.
         d.shopRevealedTime = DateTime();
         ZarnJsonData::data.Defaults.Shop_Lvl_Unlock = 777;
       },
       [](GameHarness& h, GameData& d) {
         // A frame or two after the tap.
         const double ago = (h.device.clock.UtcNow() - d.shopRevealedTime).TotalSeconds();
         // The reveal time is set a minute into the past, and the frames stepped since the tap add
         // less than a second.
         EXPECT_GE(ago, 60.0);
         EXPECT_LT(ago, 61.0);
         EXPECT_NE(ZarnJsonData::data.Defaults.Shop_Lvl_Unlock, 777);
       }},
      {"TestPanel.SetFullBlack", "", [](GameData&) {},
       [](GameHarness&, GameData&) { EXPECT_EQ(BackgroundFill(), QColor(Qt::black)); }},
      {"TestPanel.BackgroundColor", "#3366cc", [](GameData&) {},
       [](GameHarness&, GameData&) { EXPECT_EQ(BackgroundFill(), QColor(0x33, 0x66, 0xCC)); }},
      {"TestPanel.BackgroundColor", "no colour", [](GameData&) {},
       [](GameHarness&, GameData&) { EXPECT_FALSE(BackgroundFill().isValid()); }},
      {"TestPanel.FlyingBird", "", [](GameData&) {},
       [](GameHarness&, GameData&) {
         // Launching the bird also closes the panel, so the panel must be gone while the bird is
         // there.
         EXPECT_EQ(SettingsPopup::Instance()->testPanel(), nullptr);
         ASSERT_NE(FlyingBonus::Instance(), nullptr);
         EXPECT_NE(FlyingBonus::Instance()->bird(), nullptr);
       }},
  };
  for (const Case& c : cases) {
    // A new game for each row, so no operation sees what an earlier one left behind.
    TestChannelGame g;
    ASSERT_NE(g.panel(), nullptr) << c.button;
    // Taken after the game has started, because Main::data belongs to the running game. The
    // reference is used within this round of the loop alone.
    GameData& data = *Main::data;
    c.before(data);
    // Set for the rows with an empty input too, so the field never depends on what the panel
    // starts with.
    g.panel()->SetInput(QString::fromUtf8(c.input));
    ASSERT_TRUE(g.h.Tap(c.button)) << c.button;
    // Two frames let work that is not done within the tap itself finish before the check.
    g.h.Step(2);
    c.check(g.h, data);
  }
}

TEST(TestPanelTest, ResetAndQuitMakesTheNextStartANewGame) {
  std::map<std::string, KeyValueStore::Value> store;
  {
    TestChannelGame g;
    // Level 20 and 999 crystals are saved first, so the reset has something in the store to
    // remove.
    Main::data->level = 20;
    Main::data->crystals = 999;
    Main::SaveGameData();
    ASSERT_TRUE(g.h.Tap("TestPanel.ResetAndQuit"));
    EXPECT_TRUE(g.h.platform.sdk.QuitRequested());
    // The quit that follows, with its save.
    g.h.game().lifecycle().Quit();
    // The store is copied after the quit's own save. If that save wrote the running game back, the
    // level would be 20 in the next run.
    store = g.h.StoreContents();
  }
  GameHarness::Options again;
  again.store = store;
  GameHarness h(again);
  h.Step(3);
  // Level 1 and no crystals are the values of a new game.
  EXPECT_EQ(Main::data->level, 1);
  EXPECT_EQ(Main::data->crystals, 0);
}

TEST(TestPanelTest, ClosingThePanelOrThePopupDestroysIt) {
  TestChannelGame g;
  ASSERT_NE(g.panel(), nullptr);
  ASSERT_TRUE(g.h.Tap("TestPanel.Close"));
  g.h.Step(2);
  EXPECT_EQ(g.panel(), nullptr);
  // Find looks for the object itself, so this shows that the panel is destroyed and not just
  // hidden. The popup under it stays open.
  EXPECT_EQ(g.h.Find("TestPanel"), nullptr);
  EXPECT_TRUE(SettingsPopup::Instance()->IsOpen());
  g.h.Tap("SettingsPopup.Test");
  ASSERT_NE(g.panel(), nullptr);
  // Here the popup is closed with the panel still open, and the panel has to go with it.
  SettingsPopup::Instance()->Close();
  g.h.Step(2);
  EXPECT_EQ(g.h.Find("TestPanel"), nullptr);
}

TEST(TestPanelTest, TheDebuggerToggleOpensAndClosesIt) {
  TestChannelGame g;
  // The popup is closed first, so the toggle has to open both the popup and the panel inside it.
  SettingsPopup::Instance()->Close();
  g.h.Step(2);
  SDKBundleManager::Instance().debuggerManager.TogglePanel();
  g.h.StepSeconds(0.5);
  EXPECT_TRUE(SettingsPopup::Instance()->IsOpen());
  EXPECT_NE(g.panel(), nullptr);
  // The second toggle sees the open panel and takes it away.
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
  // ShowTEST is called past the hidden button, because the method has to refuse by itself when the
  // test button is not allowed.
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
    // The mark is expected for the non-empty channel name, which is "test" here, and not for the
    // empty one.
    EXPECT_EQ(h.IsShown("TestMarker"), *channel != '\0') << channel;
  }
}

}  // namespace
}  // namespace verdelle
