// The away-earnings popup on screen: offered when the app comes back, counted
// up, taken plain, three times over after a watched video or five times over
// for crystals; the gardener's layout and popup; the period closing when the
// app leaves or quits, and never moving back on a clock set back.
#include <algorithm>

#include "app/Game.h"
#include "economy/scene/CrystalsBar.h"
#include "economy/scene/GardenerPopup.h"
#include "economy/scene/OfflineEarnings.h"
#include "events/scene/CollectCrystalButton.h"
#include "events/scene/CollectRewardButton.h"
#include "events/scene/Popup.h"
#include "garden/scene/GardenSceneFixture.h"
#include "platform/qt/AppLifecycle.h"
#include "services/SoundClip.h"
#include "services/TimeCheatDetector.h"

namespace verdelle {
namespace {

// A test gives the world a production, sends the app away with Leave and finds the popup opened by
// the check on return. The offer grows from world().OOWTimestamp, the start of the unpaid period.
// Taking it pays the oxygen and restarts that period, whereas closing or refusing it leaves the
// timestamp alone, so the next check counts the same time again.
class OfflineEarningsTest : public GardenSceneTest {
 protected:
  // The base case is no gardener, an 8-hour cap and no crystal option. Tests that need more switch
  // it on before leaving, since the layout is chosen when the offer opens.
  OfflineEarningsTest() {
    config().Gardener = false;
    config().Multiply_Earnings_Type = 1;
  }
  static OfflineEarnings& away() { return *OfflineEarnings::Instance(); }
  DateTime Now() { return H().device.clock.UtcNow(); }
  // World 0 holds a record producing `v` per second that stands on no floor,
  // so the away time is all that pays it.
  static void Produce(double v) {
    auto p = std::make_shared<PlantData>();
    p->index = 1;
    p->level = 1;
    p->floor = -1;
    p->planted = true;
    p->value = v;
    world().AddPlantData(p);
  }
  // The app in the background for `away`, then back: the resume sequence
  // checks a few frames later, so amounts are near whole figures.
  void Leave(TimeSpan away) {
    // The frame after minimising lets the pause be handled before the clock jumps, so the whole
    // jump counts as time away. Inside this method the name away is the parameter, not the popup.
    H().Minimise();
    H().Step();
    H().device.clock.Advance(away);
    H().Restore();
    H().Step(3);
  }
  // Counts the events reported so far under exactly this name, so a test can tell one report from
  // two.
  int Analytics(const std::string& name) {
    const auto names = H().platform.analytics.Names();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
};

TEST_F(OfflineEarningsTest, AResumeOffersTheTimeAwayCountedUpAndThePlainOptionPaysIt) {
  config().Gardener = true;  // cap 10 hours, the layout of the gardener
  Produce(100);
  ASSERT_FALSE(away().IsOpen()) << "nothing produced before: nothing offered at the start";
  Leave(TimeSpan::FromHours(3));
  ASSERT_TRUE(away().IsOpen());
  // 100 per second pays 10 while away: 3 h = 10800 s gives 108000. The tolerance of 5 is half a
  // second's worth, for the frames stepped on return.
  EXPECT_NEAR(away().offer.earnings, 108000, 5);
  EXPECT_TRUE(away().animating());
  H().StepSeconds(1.0);
  // Part of the way through, the label must be neither the start nor the final amount.
  const QString halfway = H().Label("OfflineEarnings.Amount");
  EXPECT_NE(halfway, "<sprite=0> 0");
  EXPECT_NE(halfway, "<sprite=0> 108.00k");
  // Collecting while it counts is allowed and pays the whole offer.
  const double before = island().bubbles;
  ASSERT_TRUE(H().Tap("OfflineEarnings.Collect"));
  // The offer keeps its amount after it is collected, so it can still be compared here.
  EXPECT_EQ(island().bubbles, before + away().offer.earnings);
  EXPECT_FALSE(away().IsOpen());
  EXPECT_FALSE(away().animating());
  EXPECT_EQ(world().OOWTimestamp, Now()) << "a new period begins";
  EXPECT_EQ(world().OOWEarnings, 0);
  // Pressed on the closed popup; the collected offer must not pay again.
  away().Collect();
  EXPECT_EQ(island().bubbles, before + away().offer.earnings) << "a second press pays nothing";
}

TEST_F(OfflineEarningsTest, TheCountUpEndsOnTheWholeAmount) {
  Produce(100);
  Leave(TimeSpan::FromHours(2));
  ASSERT_TRUE(away().IsOpen());
  // Two hours at 10 per second: 7200 * 10 = 72000.
  EXPECT_NEAR(away().offer.earnings, 72000, 5);  // the map's 8-hour cap does not bite
  EXPECT_EQ(H().Label("OfflineEarnings.AwayNotice"), "你离开了 2时 0分");
  // Just over the two seconds that the count-up takes.
  H().StepSeconds(2.2);
  EXPECT_FALSE(away().animating());
  EXPECT_EQ(H().Label("OfflineEarnings.Amount"), "<sprite=0> 72.00k");
}

TEST_F(OfflineEarningsTest, TheTripleOptionPaysOnlyAfterAWatchedVideoAndReportsItOnce) {
  Produce(100);
  Leave(TimeSpan::FromHours(3));
  ASSERT_TRUE(H().IsShown("OfflineEarnings.Collectx2"));
  const double before = island().bubbles;
  // A video closed early pays nothing and leaves every option.
  ASSERT_TRUE(H().Tap("OfflineEarnings.Collectx2"));
  ASSERT_TRUE(H().platform.sdk.ActiveVideo().has_value());
  H().platform.sdk.CloseVideo();
  // Longer than the two-second delay of a real payment, so a reward wrongly on its way would have
  // arrived.
  H().StepSeconds(2.5);
  EXPECT_EQ(island().bubbles, before);
  EXPECT_FALSE(away().offer.collected);
  EXPECT_TRUE(away().IsOpen());
  // A video broken off is not reported either.
  EXPECT_EQ(Analytics("ad_rewarded_shown"), 0);
  // Watched to the end: x3, counted up, paid two seconds later.
  ASSERT_TRUE(H().Tap("OfflineEarnings.Collectx2"));
  H().platform.sdk.AdvanceVideo(H().platform.sdk.Settings().videoSeconds);
  H().platform.sdk.CloseVideo();
  H().Step(2);
  EXPECT_EQ(H().Label("OfflineEarnings.Multiply"), "x3");
  // Greyed out as soon as the reward is granted, while the payment is still to come.
  EXPECT_TRUE(away().collectx2Button->greyedOut());
  EXPECT_EQ(island().bubbles, before) << "not before the animation ends";
  H().StepSeconds(1.0);
  EXPECT_TRUE(away().IsOpen());
  // The choice has been made although nothing is paid yet, so the plain amount must not be added
  // on top.
  away().Collect();  // the plain option no longer pays
  EXPECT_EQ(island().bubbles, before);
  // Together with the second above this passes the two seconds, after which the popup pays and
  // closes.
  H().StepSeconds(1.2);
  EXPECT_FALSE(away().IsOpen());
  EXPECT_EQ(island().bubbles, before + away().offer.earnings * 3);
  // The payment falls on some frame within the last step, so the new start is checked to within a
  // second.
  EXPECT_GT(world().OOWTimestamp, Now() - TimeSpan::FromSeconds(1)) << "the period restarts";
  // One report for two attempts: only the watched video counts.
  EXPECT_EQ(Analytics("ad_rewarded_shown"), 1);
}

TEST_F(OfflineEarningsTest, TheFiveFoldOptionSpendsCrystals) {
  config().Multiply_Earnings_Type = 2;
  data().level = config().Shop_Lvl_Unlock;
  // The level was written directly, so the bars must be switched before the offer opens for the
  // crystal option to appear.
  TopBar::Instance()->SwitchTopBars();
  // Five more than the price. The label below shows 15, so 20 crystals become 5.
  data().crystals = config().HC_Multiply + 5;
  Produce(100);
  Leave(TimeSpan::FromHours(3));
  ASSERT_TRUE(away().IsOpen());
  EXPECT_EQ(away().layout, OfflineEarnings::Layout::Second);
  EXPECT_TRUE(H().IsShown("OfflineEarnings.Collect"));
  EXPECT_TRUE(H().IsShown("OfflineEarnings.Collectx2"));
  ASSERT_TRUE(H().IsShown("OfflineEarnings.CollectCrystals"));
  EXPECT_EQ(H().Label("OfflineEarnings.CollectCrystals.Label"), "x5 领取 <sprite=1> 15");
  EXPECT_TRUE(away().crystalsButton->affordable());
  const double before = island().bubbles;
  ASSERT_TRUE(H().Tap("OfflineEarnings.CollectCrystals"));
  H().Step(2);
  EXPECT_EQ(H().Label("OfflineEarnings.Multiply"), "x5");
  // The crystals buy the same count-up as the video does, and it has to end before the payment is
  // checked.
  H().StepSeconds(2.2);
  EXPECT_FALSE(away().IsOpen());
  EXPECT_EQ(data().crystals, 5);
  EXPECT_EQ(island().bubbles, before + away().offer.earnings * 5);
  EXPECT_EQ(H().Label("CrystalsBar.Label"), "5");
  EXPECT_GT(world().OOWTimestamp, Now() - TimeSpan::FromSeconds(1)) << "the period restarts";
}

TEST_F(OfflineEarningsTest, TheFiveFoldOptionWithoutCrystalsSaysSoAndLeavesThePeriodOpen) {
  config().Multiply_Earnings_Type = 3;
  data().level = config().Shop_Lvl_Unlock;
  TopBar::Instance()->SwitchTopBars();
  // One crystal short, the closest case that has to be refused.
  data().crystals = config().HC_Multiply - 1;
  Produce(100);
  Leave(TimeSpan::FromHours(3));
  ASSERT_TRUE(away().IsOpen());
  // This layout has no video option, leaving the plain one and the crystals.
  EXPECT_EQ(away().layout, OfflineEarnings::Layout::Third);
  EXPECT_FALSE(H().IsShown("OfflineEarnings.Collectx2"));
  EXPECT_FALSE(away().crystalsButton->affordable()) << "the button says so by its colour";
  // Taken before the refused purchase, to prove that the attempt does not restart the period.
  const DateTime stamp = world().OOWTimestamp;
  const double before = island().bubbles;
  const int errors = H().Played(static_cast<int32_t>(SoundClip::error));
  ASSERT_TRUE(H().Tap("OfflineEarnings.CollectCrystals"));
  EXPECT_EQ(H().Label("OfflineEarnings.Notice"), "水晶不足");
  EXPECT_EQ(H().Played(static_cast<int32_t>(SoundClip::error)), errors + 1);
  // Time enough for a payment or a closing that should not happen.
  H().StepSeconds(2.5);
  EXPECT_TRUE(away().IsOpen());
  EXPECT_EQ(island().bubbles, before);
  EXPECT_EQ(data().crystals, config().HC_Multiply - 1);
  EXPECT_EQ(world().OOWTimestamp, stamp);
  ASSERT_TRUE(H().Tap("OfflineEarnings.Collect"));
  EXPECT_EQ(island().bubbles, before + away().offer.earnings) << "the plain option still pays";
}

TEST_F(OfflineEarningsTest, TheGardenerTellsHowLongHeWorkedAndOffersPlainAndTriple) {
  config().Gardener = true;
  // Type 2 at the shop level would give the layout with crystals; the gardener's layout takes
  // precedence over it.
  config().Multiply_Earnings_Type = 2;
  data().level = config().Shop_Lvl_Unlock;
  TopBar::Instance()->SwitchTopBars();
  Produce(10);
  // Minutes are included so that both parts of the text are tested.
  Leave(TimeSpan::FromHours(3) + TimeSpan::FromMinutes(25));
  ASSERT_TRUE(away().IsOpen());
  EXPECT_EQ(away().layout, OfflineEarnings::Layout::Gardener);
  EXPECT_EQ(H().Label("OfflineEarnings.GardenerNotice.Label"),
            "The gardener maintaned your garden\nfor <b>3 hours and 25 minutes");
  EXPECT_FALSE(H().IsShown("OfflineEarnings.AwayNotice"));
  EXPECT_TRUE(H().IsShown("OfflineEarnings.Collect"));
  EXPECT_TRUE(H().IsShown("OfflineEarnings.Collectx2"));
  EXPECT_FALSE(H().IsShown("OfflineEarnings.CollectCrystals"));
  // Ten hours at most are told.
  EXPECT_EQ(OfflineEarnings::GardenerText(TimeSpan::FromHours(31)),
            "The gardener maintaned your garden\nfor <b>10 hours and 0 minutes");
}

// Going to the gardener closes the offer without paying it. The period therefore stays open, and
// closing the gardener runs the check again.
TEST_F(OfflineEarningsTest, TheGardenerOpenedFromTheOfferOffersItAgainWhenClosed) {
  config().Gardener = true;
  Produce(100);
  Leave(TimeSpan::FromHours(3));
  ASSERT_TRUE(away().IsOpen());
  ASSERT_TRUE(H().Tap("OfflineEarnings.GardenerNotice"));
  GardenerPopup& gardener = *GardenerPopup::Instance();
  EXPECT_TRUE(gardener.IsOpen());
  EXPECT_TRUE(gardener.fromOfflineEarnings);
  EXPECT_FALSE(away().IsOpen()) << "one popup at a time";
  EXPECT_TRUE(gardener.turning());
  H().StepSeconds(1.0);
  EXPECT_GT(gardener.titleEffect->rotation(), 0);
  const double before = island().bubbles;
  // An hour passes with the app in front and the gardener open, to be added to the unpaid time.
  H().device.clock.Advance(TimeSpan::FromHours(1));
  ASSERT_TRUE(H().Tap("GardenerPopup.Ok"));
  EXPECT_FALSE(gardener.IsOpen());
  EXPECT_FALSE(gardener.turning());
  ASSERT_TRUE(away().IsOpen()) << "closing the gardener checks again";
  // 3 h + 1 h = 14400 s at 10 per second. The tolerance is wider than elsewhere because about a
  // second of animation also counts.
  EXPECT_NEAR(away().offer.earnings, 144000, 20) << "counted afresh from the same period";
  // Opening and closing the gardener pays nothing by itself.
  EXPECT_EQ(island().bubbles, before);
}

TEST_F(OfflineEarningsTest, TheTopBarsGardenerButtonShowsTheGardenerAtWork) {
  config().Gardener = true;
  TopBar::Instance()->SwitchTopBars();
  ASSERT_TRUE(H().IsShown("TopBar.Gardener"));
  EXPECT_TRUE(H().IsShown("TopBar.Gardener.Switch"));
  ASSERT_TRUE(H().Tap("TopBar.Gardener"));
  H().StepSeconds(0.6);
  GardenerPopup& gardener = *GardenerPopup::Instance();
  EXPECT_TRUE(gardener.IsOpen());
  // This flag tells the two ways in apart: only a gardener opened from the offer checks again on
  // closing.
  EXPECT_FALSE(gardener.fromOfflineEarnings);
  EXPECT_EQ(H().Label("GardenerPopup.SwitchLabel"), "园丁工作中");
  ASSERT_TRUE(H().Tap("GardenerPopup.Close"));
  EXPECT_FALSE(gardener.IsOpen());
  // Nothing was produced or left unpaid here either, so no offer is expected.
  EXPECT_FALSE(away().IsOpen()) << "opened from the top bar, closing offers nothing";
}

TEST_F(OfflineEarningsTest, APaidPeriodClosesWhenTheAppLeavesAnOpenOfferDoesNot) {
  Produce(100);
  Leave(TimeSpan::FromHours(3));
  ASSERT_TRUE(away().IsOpen());
  // The start of the unpaid period, which leaving a second time must not move.
  const DateTime offered = world().OOWTimestamp;
  // Not taken, and left while it still counts up: the background keeps the
  // period, and the next check pays the longer time.
  ASSERT_TRUE(away().animating());
  // Leaves with the offer still open. If the pause restarted the period, the next offer would hold
  // one hour, 36000, and the first three would be lost.
  Leave(TimeSpan::FromHours(1));
  EXPECT_EQ(world().OOWTimestamp, offered);
  ASSERT_TRUE(away().IsOpen());
  // Both absences together: 4 h = 14400 s, or 144000.
  EXPECT_NEAR(away().offer.earnings, 144000, 5);
  ASSERT_TRUE(H().Tap("OfflineEarnings.Collect"));
  // Taken: leaving starts the next period at the moment the app leaves.
  H().StepSeconds(30);
  // Read right before minimising, with no frame in between, so the new timestamp has to match it
  // exactly.
  const DateTime left = Now();
  H().Minimise();
  H().Step();
  EXPECT_EQ(world().OOWTimestamp, left);
  H().Restore();
  H().Step(3);
}

TEST_F(OfflineEarningsTest, AClockSetBackGivesNothingAndMovesNothingBack) {
  Produce(100);
  Leave(TimeSpan::FromHours(3));
  ASSERT_TRUE(H().Tap("OfflineEarnings.Collect"));
  const DateTime stamp = Now();
  // Collecting has just closed the period, so there is nothing unpaid when the clock changes.
  ASSERT_EQ(world().OOWTimestamp, stamp);
  // The clock goes back two hours while the app is away.
  H().Minimise();
  H().Step();
  // The pause itself moves the timestamp on, so the later comparisons use its value from here.
  const DateTime paused = world().OOWTimestamp;
  // The clock now reads two hours before the period's start, which makes the time away negative.
  H().device.clock.Set(paused - TimeSpan::FromHours(2));
  H().Restore();
  H().Step(3);
  EXPECT_FALSE(away().IsOpen());
  EXPECT_EQ(world().OOWEarnings, 0);
  // A second pause while the clock is still behind. Writing the current time now would move the
  // start back, and those two hours could be earned again.
  H().Minimise();
  H().Step();
  EXPECT_EQ(world().OOWTimestamp, paused) << "a pause does not move it back";
  // Quitting closes the period on its own path, so it has to keep the same rule.
  H().game().lifecycle().Quit();
  EXPECT_EQ(world().OOWTimestamp, paused) << "nor does the quit";
}

TEST_F(OfflineEarningsTest, AManipulatedClockOffersNothing) {
  Produce(100);
  // Three unpaid hours would normally bring an offer, so the manipulated flag is what has to
  // prevent it.
  world().OOWTimestamp = Now() - TimeSpan::FromHours(3);
  Main::startTime = world().OOWTimestamp;
  TimeCheatDetector::cheated = true;
  // Called directly, without leaving and returning, so that the flag set by hand is still in
  // place.
  away().Check();
  EXPECT_FALSE(away().IsOpen());
  EXPECT_FALSE(away().animating());
  // The flag is static and outlives the fixture; left on, it would suppress the offers of later
  // tests. The checks above do not return on failure, so this line is still reached.
  TimeCheatDetector::cheated = false;
}

}  // namespace
}  // namespace verdelle
