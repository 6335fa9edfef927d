// The bird on screen: its schedule with a video that is ready only from 90 s,
// its landing on a floor of the world shown, its leaving, its three offers,
// the edge arrows and what takes it away.
#include "events/scene/FlyingBonus.h"

#include "economy/Earnings.h"
#include "events/FlyingBonusOffer.h"
#include "events/scene/FlyingBird.h"
#include "events/scene/FlyingBonusPopup.h"
#include "events/scene/RewardSceneFixture.h"
#include "garden/scene/WorldSpace.h"
#include "menus/CustomizationSeams.h"
#include "menus/scene/ListCustomization.h"
#include "platform/qt/Button.h"
#include "platform/qt/Canvas.h"

namespace verdelle {
namespace {

// Runs the flying bird inside the whole garden scene, with time moved only by stepped frames. Most
// tests get their bird through Drop or Land instead of waiting for the interval, then follow it to
// the popup, to its own departure or to its removal. The config values set in the constructor and
// the scene's world are shared state that single tests change before stepping. The bird lives in
// the shelves' frame, so positions are world coordinates, while the arrows are checked in scene
// coordinates.
class FlyingBonusTest : public RewardSceneTest {
 protected:
  FlyingBonusTest() : RewardSceneTest({.lastClaimDaysAgo = 0}) {
    config().Flying_Bonus = true;
    config().Flying_Bonus_Freq = 60;
    config().Flying_Bonus_Time = 20;
    config().Flying_Bonus_Lvl = 1;
    config().Valentine_Event = config().Christmas_Event = config().Halloween_Event = false;
    // The offer state is reached through static calls, so it is reset here; the test of the three
    // offers counts on starting from the first one.
    FlyingBonusOffer::Reset();
  }
  static FlyingBonus& bonus() { return *FlyingBonus::Instance(); }
  static FlyingBird* bird() { return bonus().bird(); }
  // A bird at once, whatever the interval.
  void Drop() {
    bonus().DropPackage();
    ASSERT_NE(bird(), nullptr);
  }
  void Land() {
    Drop();
    // The extra 0.1 s puts the check just past the end of the flight, so rounding to whole frames
    // cannot leave the bird still in the air.
    H().StepSeconds(FlyingBonus::kFlyInSeconds + 0.1);
    ASSERT_TRUE(bird()->landed());
  }
  void VideosReadyAfter(double seconds) {
    // Changes one placement in a copy of the current settings and configures that, so the other
    // placements keep theirs.
    DesktopAdSettings s = H().platform.sdk.Settings();
    s.perPlacement["gift_dazi"] = AdReadiness{AdReadiness::Mode::AfterDelay, seconds};
    H().platform.sdk.Configure(s);
  }
};

TEST_F(FlyingBonusTest, WithAVideoFromNinetySecondsTheFirstBirdComesNearTwoMinutes) {
  VideosReadyAfter(90);
  // Seconds since the game started, by the device clock.
  const auto until = [this](double seconds) {
    while ((H().device.clock.UtcNow() - kRewardStart).TotalSeconds() < seconds) H().Step();
  };
  until(59.5);
  EXPECT_EQ(bird(), nullptr);
  until(61);  // the interval ends, but no video is ready: none this time
  EXPECT_EQ(bird(), nullptr);
  // A try without a video still moves the time of the last drop to about 60 s. The next try
  // therefore comes near 120 s, not at 90 s when the video becomes ready.
  EXPECT_GT(bonus().schedule.lastTimeDropped, kRewardStart + TimeSpan::FromSeconds(59.9))
      << "the next try is an interval on";
  until(119.5);
  EXPECT_EQ(bird(), nullptr);
  until(121);
  ASSERT_NE(bird(), nullptr);
  // The bird appeared at most about 1.5 s ago and needs about 5 s to land.
  EXPECT_FALSE(bird()->landed());
  EXPECT_EQ(bird()->parentItem(), base().mover) << "it scrolls with the shelves";
}

TEST_F(FlyingBonusTest, ItLandsOnAFloorOfTheWorldAfterFiveSecondsAndLeavesTwentySecondsLater) {
  Drop();
  H().StepSeconds(1);
  // Its trail is left in the shelves' frame while it flies.
  const auto glinting = [] {
    // A slot may be empty, hence the null test first; a glint faded to 0.05 or less counts as
    // gone.
    return std::count_if(bird()->particles.begin(), bird()->particles.end(),
                         [](const auto& g) { return g && g->isVisible() && g->opacity() > 0.05; });
  };
  EXPECT_GT(glinting(), 0);
  EXPECT_EQ(bird()->particles[0]->parentItem(), base().mover);
  // 1 + 3.9 = 4.9 s is still in flight and another 0.2 s makes 5.1 s, which brackets the landing
  // at 5 s.
  H().StepSeconds(3.9);
  EXPECT_FALSE(bird()->landed());
  H().StepSeconds(0.2);
  ASSERT_TRUE(bird()->landed());
  H().StepSeconds(1);
  EXPECT_EQ(glinting(), 0) << "no trail once perched";
  const QPointF at = bird()->worldPos();
  EXPECT_GE(at.x(), -2.2);
  EXPECT_LE(at.x(), 2.2);
  // Floors lie offsetY apart, starting at y = -3.23. A bird at -3.23 + 2 * offsetY gives 2; a
  // fraction would mean it sits between floors. The checks below also keep the index within 0 to
  // floors - 1.
  const double floor = (at.y() - (-3.23)) / base().offsetY;
  EXPECT_NEAR(floor, std::round(floor), 1e-4);
  EXPECT_GE(std::round(floor), 0);
  EXPECT_LT(std::round(floor), world().floors);
  // Time since the drop is now 5.1 + 1 + 18.8 = 24.9 s, just short of 5 s of flight plus 20 s of
  // stay. The next 0.3 s crosses that limit, and the bird still exists while it flies off.
  H().StepSeconds(18.8);
  EXPECT_TRUE(bird()->landed());
  H().StepSeconds(0.3);
  ASSERT_NE(bird(), nullptr);
  EXPECT_FALSE(bird()->landed()) << "flying off";
  H().StepSeconds(4.3);
  EXPECT_EQ(bird(), nullptr);
  EXPECT_EQ(H().Find("FlyingBird"), nullptr);
}

TEST_F(FlyingBonusTest, ThreePopupsOfferOxygenOxygenAndFifteenCrystals) {
  // Read once before the loop, because both oxygen offers are expected to pay 1200 s of this rate:
  // at 2 per second that is 2400.
  const double rate = Earnings::GetWorldsEarningsPerSecond(island());
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Land();
    // Brings the bird into view; the half second lets the movement finish before the tap.
    bonus().MoveToBird();
    H().StepSeconds(0.5);
    ASSERT_TRUE(H().Tap("FlyingBird.Look"));
    H().StepSeconds(0.6);
    FlyingBonusPopup& popup = *FlyingBonusPopup::Instance();
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(bird(), nullptr);
    // Both balances are read with the popup already open, so the differences below cover little
    // more than the collect itself.
    const double oxygen = island().bubbles;
    const int crystals = data().crystals;
    if (i < 2) {
      EXPECT_FALSE(popup.offer.earningCrystal);
      EXPECT_DOUBLE_EQ(popup.offer.earnings, rate * 1200);
    } else {
      EXPECT_TRUE(popup.offer.earningCrystal);
      EXPECT_EQ(H().Label("FlyingBonusPopup.Earnings"), "<sprite=1> 15");
    }
    ASSERT_TRUE(H().Tap("FlyingBonusPopup.Collect"));
    EXPECT_FALSE(popup.IsOpen());
    // The garden may earn while the tap is handled, so the oxygen check allows three seconds of
    // earnings plus one. Crystals are compared exactly.
    if (i < 2)
      EXPECT_NEAR(island().bubbles, oxygen + rate * 1200, rate * 3 + 1);
    else
      EXPECT_EQ(data().crystals, crystals + 15);
    const double after = island().bubbles;
    // Called directly because the popup is closed and its button can no longer be tapped. No frame
    // is stepped in between, so the oxygen must match exactly.
    popup.WatchAd();  // a second collect grants nothing
    EXPECT_EQ(data().crystals, i < 2 ? crystals : crystals + 15);
    EXPECT_EQ(island().bubbles, after);
  }
}

TEST_F(FlyingBonusTest, ClosedWithoutCollectingTheBirdFliesOffFromWhereItWas) {
  Land();
  const QPointF at = bird()->worldPos();
  bonus().HitBird();
  H().StepSeconds(0.6);
  ASSERT_TRUE(H().Tap("FlyingBonusPopup.Close"));
  // The bird that leaves is found under another name than the one that was hit; the cast also
  // gives null if nothing has that name.
  auto* leaving = dynamic_cast<FlyingBird*>(H().Find("FlyingBird.NotCollected"));
  ASSERT_NE(leaving, nullptr);
  EXPECT_EQ(leaving->parentItem(), base().mover);
  EXPECT_NEAR(leaving->worldPos().x(), at.x(), 1e-6);
  H().StepSeconds(4.5);
  EXPECT_EQ(H().Find("FlyingBird.NotCollected"), nullptr);
}

TEST_F(FlyingBonusTest, AResumeTakesTheBirdAwayAndStartsTheIntervalAgain) {
  Drop();
  H().Minimise();
  H().Restore();
  H().Step();
  EXPECT_EQ(bird(), nullptr);
  // The interval restarts at the moment of the resume, and the single step after it moved the
  // clock on by one frame of 1/60 s.
  EXPECT_EQ(bonus().schedule.lastTimeDropped, H().device.clock.UtcNow() - TimeSpan::FromSeconds(1.0 / 60));
}

TEST_F(FlyingBonusTest, AnArrowAtTheBirdsXPointsToItOffScreenButNotInCustomisation) {
  Land();
  EXPECT_FALSE(H().IsShown("FlyingBonus.Up"));
  // Far above the view.
  bird()->SetWorldPos({1.5, 30});
  H().Step();
  ASSERT_TRUE(H().IsShown("FlyingBonus.Up"));
  EXPECT_FALSE(H().IsShown("FlyingBonus.Down"));
  // The bird is in the shelves' frame and the button is not, so the bird's origin is mapped to the
  // scene before the two are compared. World x = 1.5 must fall right of the middle.
  EXPECT_NEAR(bonus().buttonUp->x(), bird()->mapToScene(QPointF()).x(), 1e-6);
  EXPECT_GT(bonus().buttonUp->x(), Canvas::kWidth / 2);
  {
    delete ListCustomization::Instance();  // a fake takes the customisation panel's place
    // The binding ends with this block, so the check of the lower arrow runs outside customisation
    // again.
    SeamBinding customising = CustomizationSeams::isActive.Bind([] { return true; });
    H().Step();
    EXPECT_FALSE(H().IsShown("FlyingBonus.Up"));
  }
  bird()->SetWorldPos({-1.0, -60});
  H().Step();
  EXPECT_TRUE(H().IsShown("FlyingBonus.Down"));
  EXPECT_FALSE(H().IsShown("FlyingBonus.Up"));
  ASSERT_TRUE(H().Tap("FlyingBonus.Down"));
  EXPECT_TRUE(base().scrolling()) << "the arrow scrolls the floors to the bird";
}

TEST_F(FlyingBonusTest, NoBirdBelowTheLevelOrWithoutAFloor) {
  config().Flying_Bonus_Lvl = data().level + 1;
  // More than three intervals of 60 s pass, so a missing bird is due to the level and not to the
  // wait.
  H().StepSeconds(200);
  EXPECT_EQ(bird(), nullptr);
  config().Flying_Bonus_Lvl = 1;
  world().floors = 0;
  // The level now suffices and the interval is bypassed, which leaves the missing floor as the
  // only reason for no bird.
  bonus().DropPackage();
  EXPECT_EQ(bird(), nullptr);
}

TEST_F(FlyingBonusTest, ABirdRemovedWithTheColumnIsGone) {
  Drop();
  // The bird is destroyed from outside, not by the bonus. Afterwards bird() must give null instead
  // of a dangling pointer, and hitting or sending off a bird that is gone must do nothing, not
  // even open the popup.
  delete bird();
  H().Step();
  EXPECT_EQ(bird(), nullptr);
  bonus().HitBird();
  bonus().FlyAway();
  EXPECT_FALSE(FlyingBonusPopup::Instance()->IsOpen());
}

}  // namespace
}  // namespace verdelle
