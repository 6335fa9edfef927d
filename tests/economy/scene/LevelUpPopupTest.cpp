// Levelling up on screen: the button at the requirement, the popup's reward
// taken plain, three times over after a video, or five times over for
// crystals (with and without enough of them), and its layouts.
#include "core/PlayerLevel.h"
#include "economy/scene/BubbleBar.h"
#include "economy/scene/CrystalsBar.h"
#include "economy/scene/LevelUpPopup.h"
#include "events/SeasonalEventSeams.h"
#include "events/scene/SeasonalEventPopup.h"
#include "garden/scene/GardenSceneFixture.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"
#include "publisher/AdNames.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// Levelling up takes two steps: the progress has to reach the requirement, which brings up the
// button, and a tap on the button raises the level and opens the popup. The helpers lead up to the
// open popup, and the tests differ in how its reward is then taken.
class LevelUpPopupTest : public GardenSceneTest {
 protected:
  LevelUpPopup& popup() { return *LevelUpPopup::Instance(); }
  // Works at whatever level is set, as long as levelValueMax belongs to that level. UpdateProgress
  // then swaps the bar for the button, which LevelUp needs in order to tap it.
  void Ready() {
    data().levelValue = data().levelValueMax;
    TopBar::UpdateProgress();
  }
  // A failed ASSERT in here returns from this helper only, and the calling test goes on. The 0.6
  // seconds let the popup finish opening before a test taps its buttons.
  void LevelUp() {
    Ready();
    ASSERT_TRUE(H().Tap("TopBar.LevelUp"));
    H().StepSeconds(0.6);
    ASSERT_TRUE(popup().IsOpen());
  }
};

TEST_F(LevelUpPopupTest, TheButtonReplacesTheBarAtTheRequirement) {
  // A new game needs 500 for its first level, so 499 and 500 are the two sides of the boundary.
  data().levelValue = 499;
  TopBar::UpdateProgress();
  EXPECT_TRUE(H().IsShown("TopBar.Progress"));
  EXPECT_FALSE(H().IsShown("TopBar.LevelUp"));
  EXPECT_EQ(H().Label("TopBar.Level"), "等级 1");
  data().levelValue = 500;
  TopBar::UpdateProgress();
  EXPECT_FALSE(H().IsShown("TopBar.Progress"));
  EXPECT_FALSE(H().IsShown("TopBar.Level"));
  EXPECT_TRUE(H().IsShown("TopBar.LevelUp"));
}

TEST_F(LevelUpPopupTest, ThePlainRewardPaysOneLevelOfProgress) {
  // 200 more than required. The surplus is not carried over: progress restarts at 0 on level 2.
  data().levelValue = 700;
  TopBar::UpdateProgress();
  ASSERT_TRUE(H().Tap("TopBar.LevelUp"));
  EXPECT_EQ(data().level, 2);
  EXPECT_EQ(data().levelValue, 0);
  EXPECT_EQ(data().levelValueMax, PlayerLevel::Requirement(2));
  EXPECT_EQ(H().Label("TopBar.Level"), "等级 2");
  ASSERT_TRUE(popup().IsOpen());
  EXPECT_EQ(popup().reward.earnings, 1000);
  EXPECT_EQ(H().Label("LevelUpPopup.Reward"), "<sprite=0> 1000");
  H().StepSeconds(0.6);
  ASSERT_TRUE(H().Tap("LevelUpPopup.Collect"));
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_EQ(island().bubbles, 1000);
  // Called directly because the closed popup has no button to tap; the reward already collected
  // has to stop it.
  popup().Collect();  // a second press pays nothing
  EXPECT_EQ(island().bubbles, 1000);
  H().StepSeconds(1.5);
  EXPECT_EQ(H().Label("BubbleBar.Label"), "1000");
}

// As the other popups with a reward, it opens the publisher's native-ad panel,
// and the panel closes with it.
TEST_F(LevelUpPopupTest, TheNativeAdPanelOpensAndClosesWithThePopup) {
  // Shows that the panel is closed beforehand, so the popup must be what opens it.
  EXPECT_FALSE(H().platform.sdk.IsNativeAdOpen(AdNames::LoadMsg));
  LevelUp();
  EXPECT_TRUE(H().platform.sdk.IsNativeAdOpen(AdNames::LoadMsg));
  ASSERT_TRUE(H().Tap("LevelUpPopup.Collect"));
  // The panel is only expected to be gone once the popup has had time to close.
  H().StepSeconds(0.6);
  EXPECT_FALSE(H().platform.sdk.IsNativeAdOpen(AdNames::LoadMsg));
}

TEST_F(LevelUpPopupTest, TheTripleRewardFollowsAWatchedVideo) {
  LevelUp();
  ASSERT_TRUE(H().IsShown("LevelUpPopup.Collectx2"));
  ASSERT_TRUE(H().Tap("LevelUpPopup.Collectx2"));
  ASSERT_TRUE(H().platform.sdk.ActiveVideo().has_value());
  // Starting the video pays nothing yet.
  EXPECT_EQ(island().bubbles, 0);
  // Running the video for its full length makes it count as watched. Closing it then triggers the
  // reward, three times 1000 from the Collectx2 button.
  H().platform.sdk.AdvanceVideo(H().platform.sdk.Settings().videoSeconds);
  H().platform.sdk.CloseVideo();
  H().Step(2);
  EXPECT_FALSE(popup().IsOpen());
  H().StepSeconds(0.3);  // paid a moment later
  EXPECT_EQ(island().bubbles, 3000);
}

TEST_F(LevelUpPopupTest, AVideoClosedEarlyPaysNothingAndLeavesTheChoice) {
  LevelUp();
  ASSERT_TRUE(H().Tap("LevelUpPopup.Collectx2"));
  // Closed without advancing it, so the video does not count as watched.
  H().platform.sdk.CloseVideo();
  H().StepSeconds(0.5);
  EXPECT_EQ(island().bubbles, 0);
  // The reward stays uncollected, which is what keeps the other options usable.
  EXPECT_FALSE(popup().reward.collected);
}

TEST_F(LevelUpPopupTest, FiveFoldWithEnoughCrystals) {
  config().Multiply_Earnings_Type = 2;
  data().level = config().Shop_Lvl_Unlock;
  // The level was written directly, so its requirement has to be set by hand too; LevelUp fills
  // the progress up to this value.
  data().levelValueMax = PlayerLevel::Requirement(data().level);
  // Five more than the price, so exactly 5 must be left after paying.
  data().crystals = config().HC_Multiply + 5;
  // The crystal bar has to be up before the popup opens, or the popup falls back to layout 1.
  TopBar::Instance()->SwitchTopBars();
  LevelUp();
  EXPECT_EQ(popup().layout, 2);
  ASSERT_TRUE(H().IsShown("LevelUpPopup.CollectCrystals"));
  // Read from the popup before the tap, as the amount depends on the level.
  const double earnings = popup().reward.earnings;
  ASSERT_TRUE(H().Tap("LevelUpPopup.CollectCrystals"));
  H().StepSeconds(1.0);
  EXPECT_TRUE(popup().IsOpen());  // counting up
  EXPECT_EQ(H().Label("LevelUpPopup.Multiply"), "x5");
  // 2.2 seconds after the tap the count has ended, and only then is the popup closed and the
  // reward paid.
  H().StepSeconds(1.2);
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_EQ(data().crystals, 5);
  EXPECT_EQ(island().bubbles, earnings * 5);
  EXPECT_EQ(H().Label("CrystalsBar.Label"), "5");
}

TEST_F(LevelUpPopupTest, FiveFoldWithoutEnoughCrystalsSaysSoAndStaysUsable) {
  config().Multiply_Earnings_Type = 3;
  data().level = config().Shop_Lvl_Unlock;
  data().levelValueMax = PlayerLevel::Requirement(data().level);
  // One crystal short of the price, the closest case that must be refused.
  data().crystals = config().HC_Multiply - 1;
  TopBar::Instance()->SwitchTopBars();
  LevelUp();
  EXPECT_EQ(popup().layout, 3);
  // Sounds may have played while levelling up, so the count is compared with its value just before
  // the tap.
  const int errors = H().Played(static_cast<int32_t>(SoundClip::error));
  ASSERT_TRUE(H().Tap("LevelUpPopup.CollectCrystals"));
  EXPECT_EQ(H().Label("LevelUpPopup.Notice"), "水晶不足");
  EXPECT_EQ(H().Played(static_cast<int32_t>(SoundClip::error)), errors + 1);
  // Longer than the 2.2 seconds a successful purchase is given, so a late payment or a late
  // closing would show here.
  H().StepSeconds(2.5);
  EXPECT_TRUE(popup().IsOpen());
  EXPECT_FALSE(popup().reward.collected);
  EXPECT_EQ(data().crystals, config().HC_Multiply - 1);
  EXPECT_EQ(island().bubbles, 0);
  // The plain reward still works.
  ASSERT_TRUE(H().Tap("LevelUpPopup.Collect"));
  EXPECT_EQ(island().bubbles, popup().reward.earnings);
}

TEST_F(LevelUpPopupTest, LayoutsFallBackToTheBasicOneWithoutACrystalBar) {
  // The first argument is the configured type, the second says whether there is a crystal bar.
  // Types 2 and 3 need the bar; type 1 does not.
  EXPECT_EQ(LevelUpPopup::LayoutFor(1, true), 1);
  EXPECT_EQ(LevelUpPopup::LayoutFor(2, true), 2);
  EXPECT_EQ(LevelUpPopup::LayoutFor(3, true), 3);
  EXPECT_EQ(LevelUpPopup::LayoutFor(2, false), 1);
  EXPECT_EQ(LevelUpPopup::LayoutFor(3, false), 1);
  config().Multiply_Earnings_Type = 2;
  LevelUp();  // level 1: no crystal bar yet
  EXPECT_EQ(popup().layout, 1);
  EXPECT_FALSE(H().IsShown("LevelUpPopup.CollectCrystals"));
}

TEST_F(LevelUpPopupTest, AnEventPopupFollowsAfterTheFirstMinute) {
  int shown = 0;
  // The Christmas popup is the seams' provider; a fake takes its place.
  delete SeasonalEventPopup::Instance(SeasonalEvent::Kind::Christmas);
  auto& christmas = SeasonalEventSeams::christmas;
  SeamBinding exists = christmas.exists.Bind([] { return true; });
  SeamBinding appeared = christmas.appeared.Bind([] { return false; });
  SeamBinding show = christmas.show.Bind([&] { ++shown; });
  // With the other event off, only the Christmas popup can follow, and the counter sees it.
  config().Christmas_Event = true;
  config().Valentine_Event = false;
  LevelUp();
  ASSERT_TRUE(H().Tap("LevelUpPopup.Collect"));
  EXPECT_EQ(shown, 0);  // too early in the session
  // Moves the session past its first minute, after which the same steps do show the event.
  H().device.clock.Advance(TimeSpan::FromMinutes(2));
  LevelUp();
  ASSERT_TRUE(H().Tap("LevelUpPopup.Collect"));
  EXPECT_EQ(shown, 1);
}

TEST_F(LevelUpPopupTest, TheShopLevelBringsTheCrystalGiftAndBar) {
  config().FTUE_Enable = false;
  // One level below the shop, so that the single level-up reaches it.
  data().level = config().Shop_Lvl_Unlock - 1;
  data().levelValueMax = PlayerLevel::Requirement(data().level);
  TopBar::Instance()->SwitchTopBars();
  EXPECT_FALSE(H().IsShown("CrystalsBar"));
  LevelUp();
  // Nothing has been collected from the popup yet: the gift comes with the level itself.
  EXPECT_EQ(data().crystals, 70);
  // The bar appears without another SwitchTopBars from the test, so levelling up has to refresh
  // the bars.
  EXPECT_TRUE(H().IsShown("CrystalsBar"));
  EXPECT_EQ(H().Label("CrystalsBar.Label"), "70");
}

}  // namespace
}  // namespace verdelle
