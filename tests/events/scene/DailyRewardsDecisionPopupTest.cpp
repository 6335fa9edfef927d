// The world choice of a calendar plant with two worlds owned: only those are
// offered, the plant goes to the one chosen, and a forced close grants it once.
#include "events/scene/DailyRewardsDecisionPopup.h"

#include "events/scene/DailyRewardsPopup.h"
#include "events/scene/RewardSceneFixture.h"
#include "events/scene/TipPopup.h"
#include "menus/scene/List.h"
#include "menus/scene/PlantButton.h"
#include "menus/scene/PlantListSection.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {
namespace {

// Plays the choice of a world for a calendar plant in the full game. The fixture starts with four
// days claimed and adds a second world, so ClaimDayFive claims the plant of day 5 and lands in the
// choice popup. The calendar's day is settled by then, and the popup decides just which world gets
// the plant. Its button, the back key and a forced close all grant to the selected world, and
// closing again must not grant twice.
class DailyRewardsDecisionPopupTest : public RewardSceneTest {
 protected:
  DailyRewardsDecisionPopupTest() : RewardSceneTest({.day = 4}) {
    // The second world has to be owned before the claim: with a single world the plant is granted
    // without a choice.
    OwnWorld(1);
    H().StepSeconds(0.6);
  }
  static DailyRewardsDecisionPopup& choice() { return *DailyRewardsDecisionPopup::Instance(); }
  // A failed ASSERT in here leaves this helper but not the test that called it, which then runs
  // on.
  void ClaimDayFive() {
    ASSERT_TRUE(DailyRewardsPopup::Instance()->IsOpen());
    ASSERT_TRUE(H().Tap("DailyRewardsPopup.Day5.Tile"));
    H().StepSeconds(0.6);
    ASSERT_TRUE(choice().IsOpen());
  }
  // Reads the rows on screen, which belong to the world played, whereas Listed is asked about a
  // given world.
  static bool InPlantRows(PlantType type) {
    const auto& rows = List::Instance()->plants->rows();
    return std::any_of(rows.begin(), rows.end(), [&](PlantButton* b) { return b->row().info().type == type; });
  }
};

TEST_F(DailyRewardsDecisionPopupTest, OnlyOwnedWorldsAreOfferedStartingWithTheWorldPlayed) {
  ClaimDayFive();
  EXPECT_FALSE(DailyRewardsPopup::Instance()->IsOpen());
  EXPECT_EQ(H().Label("DailyRewardsDecisionPopup.PlantTitle"), "银元树");
  EXPECT_TRUE(H().IsShown("DailyRewardsDecisionPopup.World0"));
  EXPECT_TRUE(H().IsShown("DailyRewardsDecisionPopup.World1"));
  EXPECT_FALSE(H().IsShown("DailyRewardsDecisionPopup.World2"));
  EXPECT_EQ(choice().index, 0);
  EXPECT_TRUE(choice().buttonBackgrounds[0]->isVisible());
  EXPECT_FALSE(choice().buttonBackgrounds[1]->isVisible());
  // The calendar's day is claimed and kept, whatever happens to the choice.
  EXPECT_EQ(DailyRewards::day(), 5);
  // Nothing is pending, so the claimed day was saved before a world was chosen.
  EXPECT_FALSE(H().device.store.HasPendingChanges());
  choice().ChooseWorld(2);  // not owned
  EXPECT_EQ(choice().index, 0);
}

TEST_F(DailyRewardsDecisionPopupTest, ThePlantGoesOnlyToTheChosenWorld) {
  // Takes down a badge that may already be up, so one seen later can only come from the grant.
  List::Instance()->plants->HideBadge();
  ClaimDayFive();
  ASSERT_TRUE(H().Tap("DailyRewardsDecisionPopup.World1"));
  EXPECT_EQ(choice().index, 1);
  EXPECT_FALSE(choice().buttonBackgrounds[0]->isVisible());
  EXPECT_TRUE(choice().buttonBackgrounds[1]->isVisible());
  ASSERT_TRUE(H().Tap("DailyRewardsDecisionPopup.Ok"));
  EXPECT_FALSE(choice().IsOpen());
  EXPECT_TRUE(Listed(PlantType::SilverDollarPlant, 1));
  EXPECT_FALSE(Listed(PlantType::SilverDollarPlant, 0));
  // World 0 is on screen: its list and badge stay as they were.
  EXPECT_FALSE(InPlantRows(PlantType::SilverDollarPlant));
  EXPECT_FALSE(List::Instance()->plants->BadgeVisible());
  EXPECT_FALSE(DailyRewards::pending());
}

TEST_F(DailyRewardsDecisionPopupTest, TheWorldPlayedGetsItsListRebuiltAndTheBadge) {
  List::Instance()->plants->HideBadge();
  ClaimDayFive();
  // No world was tapped, so the index is still 0, the world played.
  ASSERT_TRUE(H().Tap("DailyRewardsDecisionPopup.Ok"));
  EXPECT_TRUE(Listed(PlantType::SilverDollarPlant, 0));
  EXPECT_TRUE(InPlantRows(PlantType::SilverDollarPlant));
  EXPECT_TRUE(List::Instance()->plants->BadgeVisible());
}

TEST_F(DailyRewardsDecisionPopupTest, AForcedCloseGrantsOnceToTheWorldChosen) {
  ClaimDayFive();
  ASSERT_TRUE(H().Tap("DailyRewardsDecisionPopup.World1"));
  TipPopup::Instance()->Show(QStringLiteral("x"));  // another popup closes it at once
  EXPECT_FALSE(choice().IsOpen());
  EXPECT_TRUE(Listed(PlantType::SilverDollarPlant, 1));
  // Counted after the first grant, so a further entry added by the repeated closing below would
  // show up.
  const size_t kinds = PlantInfoManager::GetPlantInfos(1)->size();
  EXPECT_FALSE(Listed(PlantType::SilverDollarPlant, 0)) << "before";
  choice().HideImmediately();
  EXPECT_FALSE(Listed(PlantType::SilverDollarPlant, 0)) << "after hide";
  choice().Close();
  EXPECT_EQ(PlantInfoManager::GetPlantInfos(1)->size(), kinds);
  EXPECT_FALSE(Listed(PlantType::SilverDollarPlant, 0));
}

TEST_F(DailyRewardsDecisionPopupTest, TheBackKeyGrantsLikeItsButton) {
  ClaimDayFive();
  H().PressBack();
  H().Step(2);
  H().ReleaseBack();
  EXPECT_FALSE(choice().IsOpen());
  EXPECT_TRUE(Listed(PlantType::SilverDollarPlant, 0));
}

}  // namespace
}  // namespace verdelle
