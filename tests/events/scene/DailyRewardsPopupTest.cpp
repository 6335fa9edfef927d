// The calendar on screen: opened by the start-up sequence a day after the
// install, claimed by its current day's button or any other Hide, left
// unclaimed by a forced close, and its second cycle.
#include "events/scene/DailyRewardsPopup.h"

#include "economy/scene/CrystalsBar.h"
#include "events/scene/DailyRewardsButton.h"
#include "events/scene/RewardSceneFixture.h"
#include "events/scene/TipPopup.h"
#include "menus/ShopSeams.h"
#include "menus/scene/List.h"
#include "menus/scene/ListSection.h"
#include "menus/scene/PlantButton.h"
#include "menus/scene/PlantListSection.h"
#include "menus/scene/ShopWindow.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {
namespace {

// Opens the calendar through the start-up sequence of the full game and claims days from it.
// DailyRewards::day() counts the days claimed so far, so the button after it is the current one.
// The derived fixtures change just the starting day, to reach a crystal day, a plant day and the
// second cycle. Claiming belongs to the ordinary hide, so today's button, the collect button and
// the back key all pay, while a forced close leaves the day for the next sequence.
class DailyRewardsPopupTest : public RewardSceneTest {
 protected:
  explicit DailyRewardsPopupTest(RewardStart start = {}) : RewardSceneTest(start) { H().StepSeconds(0.6); }
  static DailyRewardsPopup& popup() { return *DailyRewardsPopup::Instance(); }
  // Days count from 1 and the buttons from 0, so Day(5) is buttons[4]. A value of 0 would wrap
  // round to a huge index, so n must lie between 1 and 25.
  static DailyRewardsButton& Day(int n) { return *popup().buttons[static_cast<size_t>(n - 1)]; }
};

TEST_F(DailyRewardsPopupTest, TheDayAfterTheInstallButtonTwoIsToday) {
  ASSERT_TRUE(popup().IsOpen());
  EXPECT_TRUE(Popup::isActive);
  EXPECT_FALSE(Day(1).isCurrentDay);
  EXPECT_TRUE(Day(2).isCurrentDay);
  EXPECT_TRUE(H().IsShown("DailyRewardsPopup.Day1.Claimed"));
  EXPECT_FALSE(H().IsShown("DailyRewardsPopup.Day3.Claimed"));
  EXPECT_TRUE(Day(3).locked->isVisible());
  // A day still to come shows its lock in place of the reward's icon.
  EXPECT_FALSE(Day(3).icon->isVisible());
  EXPECT_EQ(H().Label("DailyRewardsPopup.Day25.Label"), "25");
  // Today's stamp lands a second after the calendar opened.
  EXPECT_LT(Day(2).claimed->opacity(), 0.01);
  // Covers the one-second delay and the stamp's own animation, so opacity and scale have reached
  // their final values.
  H().StepSeconds(1.6);
  EXPECT_GT(Day(2).claimed->opacity(), 0.99);
  EXPECT_NEAR(Day(2).claimed->scale(), 1.0, 1e-6);
}

TEST_F(DailyRewardsPopupTest, TodaysButtonClaimsTheFreeFertilizerOtherDaysDoNothing) {
  ASSERT_TRUE(popup().IsOpen());
  // The ASSERT shows that the tap reached the tile; a day that is not current takes it and does
  // nothing.
  ASSERT_TRUE(H().Tap("DailyRewardsPopup.Day3.Tile"));
  ASSERT_TRUE(H().Tap("DailyRewardsPopup.Day1.Tile"));
  EXPECT_TRUE(popup().IsOpen());
  EXPECT_EQ(DailyRewards::day(), 1);
  ASSERT_TRUE(H().Tap("DailyRewardsPopup.Day2.Tile"));
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_EQ(DailyRewards::day(), 2);
  EXPECT_TRUE(island().fertilizer->freeUpgrade);
  EXPECT_TRUE(List::Instance()->boosters->BadgeVisible());
  // The claim has already been saved, so closing the game now would not offer the day again.
  EXPECT_FALSE(H().device.store.HasPendingChanges());
  // Today is taken: a return to the game does not open it again.
  H().Minimise();
  H().Restore();
  H().StepSeconds(0.5);
  EXPECT_FALSE(popup().IsOpen());
}

TEST_F(DailyRewardsPopupTest, TheBackKeyClaimsToo) {
  ASSERT_TRUE(popup().IsOpen());
  H().PressBack();
  H().Step(2);
  H().ReleaseBack();
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_EQ(DailyRewards::day(), 2);
}

TEST_F(DailyRewardsPopupTest, AForcedCloseClaimsNothingAndTheNextSequenceOffersItAgain) {
  ASSERT_TRUE(popup().IsOpen());
  TipPopup::Instance()->Show(QStringLiteral("x"));  // closes the calendar at once
  EXPECT_FALSE(popup().IsOpen());
  // Closes the tip as well, so that it does not stand in the way when the sequence runs again.
  TipPopup::Instance()->HideImmediately();
  EXPECT_EQ(DailyRewards::day(), 1);
  EXPECT_FALSE(island().fertilizer->freeUpgrade);
  // The same round trip that kept the calendar shut after a claim opens it here, because the day
  // is still unclaimed.
  H().Minimise();
  H().Restore();
  H().StepSeconds(0.5);
  EXPECT_TRUE(popup().IsOpen());
}

class CrystalDayTest : public DailyRewardsPopupTest {
 protected:
  // Two days claimed make button 3 the current one, a day that pays 15 crystals.
  CrystalDayTest() : DailyRewardsPopupTest({.day = 2}) {}
};

TEST_F(CrystalDayTest, ACrystalDayPaysAndTheBarCountsUp) {
  ASSERT_TRUE(Day(3).isCurrentDay);
  EXPECT_EQ(H().Label("DailyRewardsPopup.Day3.Caption"), "x15");
  const int before = data().crystals;
  int shopChecks = 0;
  delete ShopWindow::Instance();  // a fake takes the shop screen's place
  // The counter is declared before the binding, so it outlives the callback that refers to it.
  SeamBinding shop = ShopSeams::check.Bind([&] { ++shopChecks; });
  ASSERT_TRUE(H().Tap("DailyRewardsPopup.Collect"));
  EXPECT_EQ(data().crystals, before + 15);
  EXPECT_EQ(shopChecks, 1) << "the shop re-checks its offers";
  // The balance changes at once but the bar counts up to it, so the label is read after the count
  // has ended.
  H().StepSeconds(2);
  EXPECT_EQ(H().Label("CrystalsBar.Label"), QString::number(before + 15));
}

class PlantDayTest : public DailyRewardsPopupTest {
 protected:
  // Four days claimed make button 5 the current one, a plant day; only one world is owned here.
  PlantDayTest() : DailyRewardsPopupTest({.day = 4}) {}
};

TEST_F(PlantDayTest, WithOneWorldThePlantJoinsItsListAtOnce) {
  ASSERT_TRUE(Day(5).isCurrentDay);
  List::Instance()->plants->HideBadge();
  ASSERT_TRUE(H().Tap("DailyRewardsPopup.Day5.Tile"));
  EXPECT_FALSE(Popup::isActive) << "no world to choose";
  EXPECT_TRUE(Listed(PlantType::SilverDollarPlant, 0));
  const auto& rows = List::Instance()->plants->rows();
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                          [](PlantButton* b) { return b->row().info().type == PlantType::SilverDollarPlant; }));
  EXPECT_TRUE(List::Instance()->plants->BadgeVisible());
}

class SecondCycleTest : public DailyRewardsPopupTest {
 protected:
  SecondCycleTest() : DailyRewardsPopupTest({.day = 25}) {}
};

TEST_F(SecondCycleTest, TheButtonsReadTwentySixToFiftyAndTheFirstPaysNothing) {
  ASSERT_TRUE(popup().IsOpen());
  // The 25 days claimed complete a cycle: the day goes back to 0 and the loop rises to 1.
  EXPECT_EQ(DailyRewards::day(), 0);
  EXPECT_EQ(DailyRewards::loop(), 1);
  // The label adds 25 for the finished loop: button 1 reads 26 and button 25 reads 50.
  EXPECT_EQ(H().Label("DailyRewardsPopup.Day1.Label"), "26");
  EXPECT_EQ(H().Label("DailyRewardsPopup.Day25.Label"), "50");
  EXPECT_EQ(H().Label("DailyRewardsPopup.Day5.Caption"), "x20") << "plant days pay crystals from now on";
  EXPECT_TRUE(Day(1).isCurrentDay);
  EXPECT_FALSE(Day(2).claimed->isVisible());
  const int crystals = data().crystals;
  ASSERT_TRUE(H().Tap("DailyRewardsPopup.Day1.Tile"));
  // The first day of this cycle gives neither crystals nor the free fertilizer, yet the claim
  // still moves the day on to 1.
  EXPECT_EQ(data().crystals, crystals);
  EXPECT_FALSE(island().fertilizer->freeUpgrade);
  EXPECT_EQ(DailyRewards::day(), 1);
}

}  // namespace
}  // namespace verdelle
