// The free-levels offer on screen: its bubble over the chosen plant, its
// countdown, and the levels granted only after a video watched to the end.
#include "garden/scene/PlantUpgrade.h"

#include "app/Game.h"
#include "garden/PlantUpgradeOffer.h"
#include "garden/scene/GardenSceneFixture.h"
#include "garden/scene/Garden.h"
#include "garden/scene/PlantDisplays.h"
#include "menus/scene/List.h"

namespace verdelle {
namespace {

class PlantUpgradeTest : public GardenSceneTest {
 protected:
  static PlantUpgrade* Bubble() {
    return Garden::Instance()->displays->bubble();
  }
  void FinishVideo(bool watched) {
    ASSERT_TRUE(H().platform.sdk.ActiveVideo());
    if (watched) H().StepSeconds(H().platform.sdk.Settings().videoSeconds + 0.2);
    H().platform.sdk.CloseVideo();
    H().Step();
  }
};

TEST_F(PlantUpgradeTest, TheOfferShowsOverTheChosenPlantAndGrantsOnlyAfterAWatchedVideo) {
  auto low = PutPlant(1, 12, 0, 0);
  auto high = PutPlant(11, 45, 0, 2);
  H().StepSeconds(19);
  EXPECT_FALSE(PlantUpgradeOffer::isWaitingUpgrade) << "none in the first 20 seconds";
  H().StepSeconds(1.5);
  ASSERT_TRUE(PlantUpgradeOffer::isWaitingUpgrade);
  EXPECT_EQ(PlantUpgradeOffer::offered(), high);
  ASSERT_NE(Bubble(), nullptr);
  EXPECT_EQ(Bubble()->parentItem(), PlantOf(*high));
  EXPECT_TRUE(H().IsShown("PlantUpgrade.Bubble"));
  EXPECT_EQ(H().Label("PlantUpgrade.Label"), "+5级");
  H().StepSeconds(5);
  EXPECT_EQ(H().Label("PlantUpgrade.Time"), "00:00:15");

  ASSERT_TRUE(H().Tap("PlantUpgrade.Button"));
  EXPECT_FALSE(PlantUpgradeOffer::isWaitingUpgrade);
  EXPECT_FALSE(H().IsShown("PlantUpgrade.Bubble"));
  FinishVideo(false);
  EXPECT_EQ(high->level, 45) << "a video closed early grants nothing";

  // The next offer after the cool-down, watched to the end this time.
  H().StepSeconds(20.5);
  ASSERT_TRUE(PlantUpgradeOffer::isWaitingUpgrade);
  ASSERT_EQ(PlantUpgradeOffer::offered(), high);
  ASSERT_TRUE(H().Tap("PlantUpgrade.Button"));
  FinishVideo(true);
  EXPECT_EQ(high->level, 50);
  EXPECT_EQ(low->level, 12);
  H().StepSeconds(21);
  EXPECT_EQ(PlantUpgradeOffer::offered(), low) << "a topped plant gets no more offers";
}

TEST_F(PlantUpgradeTest, AnOfferEndsAfterTwentySecondsOrWhenItsPlantGoes) {
  auto plant = PutPlant(1, 40, 0, 0);
  H().StepSeconds(20.5);
  ASSERT_TRUE(PlantUpgradeOffer::isWaitingUpgrade);
  EXPECT_EQ(H().Label("PlantUpgrade.Label"), "+10级");
  H().StepSeconds(20.2);
  EXPECT_FALSE(PlantUpgradeOffer::isWaitingUpgrade);
  EXPECT_FALSE(H().IsShown("PlantUpgrade.Bubble"));
  H().StepSeconds(20.2);
  ASSERT_TRUE(PlantUpgradeOffer::isWaitingUpgrade);
  // The column is rebuilt (a world switch does the same): the plant's object goes.
  base().Reload();
  H().Step();
  EXPECT_FALSE(PlantUpgradeOffer::isWaitingUpgrade);
  EXPECT_TRUE(PlantUpgradeOffer::isWaitingCD());
}

TEST_F(PlantUpgradeTest, WithoutAReadyVideoNoBubbleShows) {
  DesktopAdSettings s;
  s.readiness.mode = AdReadiness::Mode::Never;
  H().platform.sdk.Configure(s);
  PutPlant(1, 10, 0, 0);
  H().StepSeconds(30);
  EXPECT_FALSE(PlantUpgradeOffer::isWaitingUpgrade);
  EXPECT_EQ(H().Find("PlantUpgrade.Bubble"), nullptr);
}

}  // namespace
}  // namespace verdelle
