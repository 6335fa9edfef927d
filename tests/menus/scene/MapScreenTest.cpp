// The world map on screen: the panel's world button, opening and closing the
// map, buying a world, entering one (its floors, shelf, background and kinds,
// and its away earnings), the counters of owned worlds and the map's top bar.
#include "core/scene/GamePlay.h"
#include "economy/scene/LevelUpPopup.h"
#include "economy/scene/OfflineEarnings.h"
#include "events/scene/TipPopup.h"
#include "garden/WorldEntry.h"
#include "garden/scene/Background.h"
#include "garden/scene/Floor.h"
#include "garden/scene/FloorLock.h"
#include "menus/scene/MapScreen.h"
#include "menus/scene/PlantListSceneFixture.h"
#include "menus/scene/World.h"
#include "menus/scene/WorldButton.h"
#include "menus/scene/WorldGroup.h"
#include "menus/scene/WorldListButton.h"

namespace verdelle {
namespace {

// Drives the world map through taps, drags and the back key on a running offscreen game, then
// checks both the saved data and what is on screen. A test first sets level and balance with At,
// which also refreshes the tabs, since OpenMap needs the world button on the bar. Own writes an
// owned world straight into the data, with a known production rate and leaving time, so that away
// earnings can be worked out by hand. The reload counter tells an actual change of world from
// merely opening, closing or buying. Clock checks allow for the frames the helpers themselves
// step.
class MapScreenTest : public PlantListSceneTest {
 protected:
  MapScreenTest() {
    config().Gardener = false;
    // The subscription is kept in a member so that it lasts for the whole test; the handler writes
    // to this fixture's counter.
    reloads_ = GamePlay::OnReloadWorld.Subscribe([this] { ++reloads; });
  }
  static MapScreen& map() { return *MapScreen::Instance(); }
  static World& entry(int w) { return *map().group->entry(w); }
  DateTime Now() { return H().device.clock.UtcNow(); }
  void At(int32_t level, double oxygen) {
    data().level = level;
    // A maximum this large keeps the level progress from filling during play. A test that needs a
    // level-up must set its own maximum after calling At.
    data().levelValueMax = 1e18;
    island().bubbles = oxygen;
    list().CheckButtonsAvailable();
  }
  void OpenMap() {
    // A failed assertion here leaves only this helper, not the calling test, so later failures in
    // a test may stem from a map that never opened.
    ASSERT_TRUE(H().Tap("List.World"));
    H().Step();
    ASSERT_TRUE(MapScreen::isShowing);
  }
  // World `number` owned, producing `v` per second from a record on no floor,
  // left `ago` before now.
  GameData_World& Own(int32_t number, double v, TimeSpan ago) {
    data().worlds->set(number, std::make_shared<GameData_World>());
    GameData_World& w = *data().World(number);
    w.shelf = WorldEntry::FirstShelf(number);
    auto p = std::make_shared<PlantData>();
    // Index 62 lies in world 1's range of kinds, 62 to 102, which is the world the tests pass in.
    p->index = 62;
    p->level = 1;
    p->floor = -1;
    p->planted = true;
    p->value = v;
    w.AddPlantData(p);
    // A negative `ago` puts the stamp in the future, which is how the set-back clock is staged.
    w.OOWTimestamp = Now() - ago;
    // The record belongs to the game's world list; the reference is good only while that entry is
    // not replaced.
    return w;
  }
  int reloads = 0;

 private:
  Subscription reloads_;
};

TEST_F(MapScreenTest, TheWorldButtonShowsFromLevelTwentyWithTheMapSwitchedOn) {
  EXPECT_FALSE(H().IsShown("List.World")) << "a new game is below level 20";
  At(19, 0);
  EXPECT_FALSE(H().IsShown("List.World"));
  At(20, 0);
  EXPECT_TRUE(H().IsShown("List.World"));
  EXPECT_TRUE(H().IsShown("List.World.Badge")) << "reached in play: the new marker";
  // The configuration switch outranks the level: even at 50 the button goes away.
  config().Map = false;
  At(50, 0);
  EXPECT_FALSE(H().IsShown("List.World"));
}

TEST_F(MapScreenTest, TheWorldButtonsMarkerFollowsTheFirstWorldsPriceFromLevel120) {
  At(119, WorldEntry::kPrice1 * 2);
  // Reaching level 20 or more through At can already have shown the marker, so it is hidden by
  // hand; if it came back, the next frame's price check would be the cause.
  list().world->badge->hide();
  H().Step();
  EXPECT_FALSE(list().world->badge->isVisible()) << "never driven by the price below 120";
  At(120, WorldEntry::kPrice1 - 1);
  H().Step();
  EXPECT_FALSE(list().world->badge->isVisible());
  // The marker's limit is inclusive: one below the price hides it and the exact price shows it.
  // Buying is stricter and needs more than the price.
  island().bubbles = WorldEntry::kPrice1;
  H().Step();
  EXPECT_TRUE(list().world->badge->isVisible());
  EXPECT_FALSE(list().world->badgeNew->isVisible());
}

TEST_F(MapScreenTest, OpeningStampsTheWorldBeingLeftAndClosingWithoutASwitchRebuildsNothing) {
  At(30, 0);
  world().OOWTimestamp = Now() - TimeSpan::FromHours(5);
  world().OOWEarnings = 123;
  // The floors are compared by pointer later, so a rebuild would show even if it produced the same
  // number of floors.
  const std::vector<Floor*> floors = base().floors;
  OpenMap();
  // The stamp is taken at the tap and OpenMap then steps one frame, so it trails the clock by 1/60
  // s.
  EXPECT_EQ(world().OOWTimestamp, Now() - TimeSpan::FromSeconds(1.0f / 60.0f));
  EXPECT_EQ(world().OOWEarnings, 0);
  EXPECT_TRUE(H().IsShown("Map.World0.Marker"));
  EXPECT_FALSE(H().IsShown("Map.World1.Marker"));
  ASSERT_TRUE(H().Tap("Map.Close"));
  EXPECT_FALSE(MapScreen::isShowing);
  EXPECT_FALSE(H().IsShown("Map.Popup"));
  H().Step();
  EXPECT_EQ(reloads, 0);
  EXPECT_EQ(base().floors, floors);
  // The back key closes it too.
  OpenMap();
  H().StepSeconds(0.3);  // the back key acts at most every quarter second
  H().PressBack();
  H().Step();
  H().ReleaseBack();
  EXPECT_FALSE(MapScreen::isShowing);
  EXPECT_EQ(reloads, 0);
}

TEST_F(MapScreenTest, ADragOnTheMapLeavesTheGardenBeneathWhereItWas) {
  At(30, 0);
  // The floor count is written straight to the data, so the garden must be reloaded to have the
  // height that makes scrolling possible.
  world().floors = 6;
  base().Reload();
  OpenMap();
  DragAcrossFrames({540, 1100}, {0, 300}, 12);
  // A second of frames gives a glide started by the drag time to show. The same drag after closing
  // proves that the gesture does scroll an uncovered garden.
  H().StepSeconds(1.0);
  EXPECT_EQ(base().position(), 0.0f);
  ASSERT_TRUE(H().Tap("Map.Close"));
  DragAcrossFrames({540, 1100}, {0, 300}, 12);
  EXPECT_LT(base().position(), 0.0f) << "closed, the garden scrolls again";
}

TEST_F(MapScreenTest, EntriesShowTheirStatesAndPrices) {
  At(120, WorldEntry::kPrice1 - 1);
  OpenMap();
  EXPECT_EQ(entry(0).state, WorldState::Unlocked);
  EXPECT_EQ(entry(1).state, WorldState::BuyNotAvailable);
  EXPECT_EQ(entry(2).state, WorldState::LockedUnknown);
  EXPECT_EQ(H().Label("Map.World1.Oxygen"), "<sprite=0> 13.40m");
  EXPECT_EQ(entry(1).button->buttonColor(), entry(1).button->lockedColor);
  EXPECT_FALSE(H().IsShown("Map.World1.Badge"));
  EXPECT_TRUE(H().IsShown("Map.World2.ToUnlock"));
  EXPECT_EQ(H().Label("Map.World2.ToUnlock"), "245级解锁");
  // The balance reaches the price while the map is open: the entry follows at the next frame.
  island().bubbles = WorldEntry::kPrice1;
  H().Step();
  EXPECT_EQ(entry(1).state, WorldState::BuyAvailable);
  EXPECT_EQ(entry(1).button->buttonColor(), entry(1).button->availableColor);
  EXPECT_TRUE(H().IsShown("Map.World1.Badge"));
  // Shown for sale, but a tap buys only with more than the price.
  ASSERT_TRUE(H().Tap("Map.World1"));
  ASSERT_NE(TipPopup::Instance(), nullptr);
  EXPECT_EQ(TipPopup::Instance()->text(), "未满足解锁条件，氧气不足");
  EXPECT_EQ(data().World(1), nullptr);
  H().StepSeconds(0.6);
  ASSERT_TRUE(H().Tap("TipPopup.Ok"));
  // World 2 is refused for a different reason: the message asks for the preceding world, not for
  // oxygen.
  ASSERT_TRUE(H().Tap("Map.World2"));
  EXPECT_EQ(TipPopup::Instance()->text(), "未满足解锁条件，\n请先解锁蔬菜果园");
}

TEST_F(MapScreenTest, BuyingWorldOneSpendsItsPriceAndOwnsItsShelf) {
  data().shelvesBought = std::vector<int32_t>{0, 1};
  // The 5000 above the price passes the strict comparison and is exactly what must remain
  // afterwards.
  At(120, WorldEntry::kPrice1 + 5000);
  OpenMap();
  ASSERT_TRUE(H().Tap("Map.World1"));
  EXPECT_EQ(island().bubbles, 5000);
  ASSERT_NE(data().World(1), nullptr);
  EXPECT_EQ(data().World(1)->shelf, 3);
  EXPECT_EQ(*data().shelvesBought, (std::vector<int32_t>{0, 1, 3}));
  EXPECT_EQ(entry(1).state, WorldState::Unlocked);
  EXPECT_EQ(entry(2).state, WorldState::LockedKnown);
  EXPECT_TRUE(MapScreen::isShowing) << "buying happens inside the map";
  EXPECT_EQ(data().world, 0);
  EXPECT_EQ(H().Played(static_cast<int32_t>(SoundClip::unlockFloor)), 1);
  EXPECT_EQ(reloads, 0);
}

TEST_F(MapScreenTest, EnteringWorldOneShowsItsGardenAndOffersItsEarnings) {
  At(140, 0);
  Own(1, 100, TimeSpan::FromHours(3));
  OpenMap();
  ASSERT_TRUE(H().Tap("Map.World1"));
  EXPECT_FALSE(MapScreen::isShowing);
  EXPECT_EQ(data().world, 1);
  EXPECT_EQ(data().currentWorld, data().World(1));
  // The reload is raised during the tap itself; the floors and the earnings popup are checked
  // after the next frame.
  EXPECT_EQ(reloads, 1);
  H().Step();
  // Its floors: floor 2 of world 1 is for sale at 6002500 from level 140.
  EXPECT_EQ(base().column().worldNumber(), 1);
  ASSERT_GE(base().floors.size(), 3u);
  EXPECT_EQ(base().floors[2]->floorLock->price, 6002500);
  EXPECT_EQ(H().Label("FloorLock.2.Label"), "解锁新楼层\n<sprite=0> 6.00m");
  // Its shelf, background and kinds.
  const uint32_t crate = PlantInfoManager::Instance().shelves[3].color;
  EXPECT_TRUE(base().floors[0]->shelf->art().key.startsWith(QStringLiteral("shelf/%1/").arg(crate, 8, 16)))
      << base().floors[0]->shelf->art().key.toStdString();
  EXPECT_EQ(Background::Instance()->current, data().World(1)->background);
  const PlantInfoList& kinds = GamePlay::Instance()->plantInfos;
  ASSERT_FALSE(kinds.empty());
  for (const auto& k : kinds) {
    EXPECT_GE(k->index, 62);
    EXPECT_LE(k->index, 102);
  }
  EXPECT_EQ(Row(0).row().info().index, kinds[0]->index) << "the plant list shows them";
  // And the earnings it made while the player was elsewhere.
  OfflineEarnings& away = *OfflineEarnings::Instance();
  ASSERT_TRUE(away.IsOpen());
  // Three hours are 10800 s; at 100 per second that makes 1080000, and a tenth of it is paid:
  // 108000. The tolerance covers the few frames stepped since the stamp.
  EXPECT_NEAR(away.offer.earnings, 108000, 5);
  const double before = island().bubbles;
  ASSERT_TRUE(H().Tap("OfflineEarnings.Collect"));
  EXPECT_EQ(island().bubbles, before + away.offer.earnings);
}

TEST_F(MapScreenTest, AWorldLeftMomentsAgoPaysSilently) {
  At(140, 0);
  Own(1, 100, TimeSpan::FromMinutes(2));
  Main::startTime = Now() - TimeSpan::FromHours(1);
  OpenMap();
  const double before = island().bubbles;
  ASSERT_TRUE(H().Tap("Map.World1"));
  H().Step();
  EXPECT_FALSE(OfflineEarnings::Instance()->IsOpen());
  // Two minutes at 100 per second make 12000, of which a tenth, 1200, goes straight to the balance
  // without a popup.
  EXPECT_NEAR(island().bubbles - before, 1200, 2);
  EXPECT_EQ(data().World(1)->OOWTimestamp, Now() - TimeSpan::FromSeconds(1.0f / 60.0f)) << "paid: a new period";
}

TEST_F(MapScreenTest, ACounterTakesTheLockedColourFromEightHoursAway) {
  At(140, 0);
  Own(1, 100, TimeSpan::FromHours(8) - TimeSpan::FromSeconds(3));
  OpenMap();
  H().Step();
  WorldButton& button = *entry(1).button;
  EXPECT_EQ(button.oxygenColor(), button.oxygenUnlockedColor);
  // The counter uses the same tenth: 8 hours less 3 s are 28797 s, times 10 is 287970. Four
  // seconds later the time is past 28800 s, and the cap holds the figure at 288000.
  EXPECT_EQ(H().Label("Map.World1.Oxygen"), "<sprite=0> 287.97k");
  H().StepSeconds(4);
  EXPECT_EQ(button.oxygenColor(), button.oxygenLockedColor);
  EXPECT_EQ(H().Label("Map.World1.Oxygen"), "<sprite=0> 288.00k") << "held at the map's 8-hour cap";
  H().StepSeconds(3);
  EXPECT_EQ(button.oxygenColor(), button.oxygenLockedColor) << "the entries' recomputation leaves it";
}

TEST_F(MapScreenTest, OneCounterPerOwnedEntryWhileTheMapIsOpen) {
  At(140, 0);
  Own(1, 100, TimeSpan::FromHours(1));
  OpenMap();
  H().StepSeconds(3);
  // The current world counts as owned and has a counter too, while world 2 has none. Three seconds
  // with the map open must not start a second one.
  EXPECT_EQ(entry(0).countingStarts(), 1);
  EXPECT_EQ(entry(1).countingStarts(), 1);
  EXPECT_EQ(entry(2).countingStarts(), 0);
  ASSERT_TRUE(H().Tap("Map.Close"));
  EXPECT_FALSE(entry(1).counting());
  // Time passes with the map closed, so a counter restarting by itself would push the total above
  // one start per opening.
  H().StepSeconds(2);
  OpenMap();
  H().StepSeconds(2);
  EXPECT_EQ(entry(1).countingStarts(), 2);
}

TEST_F(MapScreenTest, ASetBackClockShowsNothingAndLeavingMovesNothingBack) {
  At(140, 0);
  GameData_World& other = Own(1, 100, -TimeSpan::FromHours(2));  // stamped two hours ahead
  const DateTime ahead = other.OOWTimestamp;
  // Opening the map normally stamps the current world with the present time. Here that would move
  // the stamp back an hour, so it has to stay.
  world().OOWTimestamp = Now() + TimeSpan::FromHours(1);
  const DateTime here = world().OOWTimestamp;
  OpenMap();
  H().StepSeconds(2);
  EXPECT_EQ(H().Label("Map.World1.Oxygen"), "<sprite=0> 0");
  EXPECT_EQ(other.OOWTimestamp, ahead);
  EXPECT_EQ(world().OOWTimestamp, here) << "leaving for the map does not move it back";
}

TEST_F(MapScreenTest, TheMapsTopBarFollowsTheBalanceAndLevelsUpLikeTheGardens) {
  At(40, 1234);
  // This must follow At, which sets the maximum to 1e18. At 10 of 1000 the progress bar shows; at
  // 1000 of 1000 the level-up button takes its place.
  data().levelValueMax = 1000;
  data().levelValue = 10;
  OpenMap();
  EXPECT_EQ(H().Label("Map.TopBar.Level"), "等级 40");
  EXPECT_EQ(H().Label("Map.TopBar.Oxygen"), "<sprite=0> <size=12>1234");
  EXPECT_TRUE(H().IsShown("Map.TopBar.Progress"));
  EXPECT_FALSE(H().IsShown("Map.TopBar.LevelUp"));
  island().bubbles = 5000;
  data().levelValue = 1000;
  H().Step();
  EXPECT_EQ(H().Label("Map.TopBar.Oxygen"), "<sprite=0> <size=12>5000");
  ASSERT_TRUE(H().IsShown("Map.TopBar.LevelUp"));
  ASSERT_TRUE(H().Tap("Map.TopBar.LevelUp"));
  EXPECT_EQ(data().level, 41);
  EXPECT_EQ(H().Label("Map.TopBar.Level"), "等级 41");
  EXPECT_EQ(H().Label("TopBar.Level"), "等级 41") << "the garden's bar follows too";
  EXPECT_TRUE(LevelUpPopup::Instance()->IsOpen()) << "over the map";
  H().StepSeconds(0.6);
  const double reward = LevelUpPopup::Instance()->reward.earnings;
  ASSERT_TRUE(H().Tap("LevelUpPopup.Collect"));
  // The level-up itself leaves the balance at 5000; only collecting adds the reward.
  EXPECT_EQ(island().bubbles, 5000 + reward);
  EXPECT_TRUE(MapScreen::isShowing);
}

}  // namespace
}  // namespace verdelle
