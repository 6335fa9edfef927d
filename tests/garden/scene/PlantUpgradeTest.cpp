// The free-levels offer on screen: its bubble over the chosen plant, its
// countdown, and the levels granted only after a video watched to the end.
#include "garden/scene/PlantUpgrade.h"

#include "app/Game.h"
#include "garden/PlantUpgradeOffer.h"
#include "garden/scene/Floor.h"
#include "garden/scene/Garden.h"
#include "garden/scene/GardenSceneFixture.h"
#include "garden/scene/PlantDisplays.h"
#include "menus/scene/List.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {
namespace {

class PlantUpgradeTest : public GardenSceneTest {
 protected:
  static PlantUpgrade* Bubble() { return Garden::Instance()->displays->bubble(); }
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
  EXPECT_EQ(Bubble()->parentItem(), base().displays);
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

// The topmost world item at a scene point that something draws there.
QGraphicsItem* TopmostInTheWorld(const QPointF& at) {
  QGraphicsItem* root = GameScene::Instance()->camera().root();
  for (QGraphicsItem* item : GameScene::Instance()->items(at, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
    if (!item->isVisible() || item->effectiveOpacity() <= 0 || item->boundingRect().isEmpty()) continue;
    if (root->isAncestorOf(item)) return item;
  }
  return nullptr;
}

// The bubble stands above the plant's foot, into the floor above: it is drawn
// over that floor's shelf and follows its plant when the column moves.
TEST_F(PlantUpgradeTest, TheBubbleIsDrawnOverTheFloorAboveAndFollowsItsPlant) {
  auto plant = PutPlant(11, 45, 0, 1);
  H().StepSeconds(20.5);
  ASSERT_TRUE(PlantUpgradeOffer::isWaitingUpgrade);
  ASSERT_NE(Bubble(), nullptr);
  QGraphicsItem* art = H().Find("PlantUpgrade.Bubble");
  const QRectF overlap = art->sceneBoundingRect() & base().floors.at(1)->shelf->sceneBoundingRect();
  ASSERT_FALSE(overlap.isEmpty());
  for (const QPointF& at :
       {overlap.center(), overlap.topLeft() + QPointF(2, 2), overlap.bottomRight() - QPointF(2, 2)}) {
    QGraphicsItem* top = TopmostInTheWorld(at);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top == Bubble() || Bubble()->isAncestorOf(top)) << top->toGraphicsObject()->objectName().toStdString();
  }
  // A plant carried by a drag moves within the column; the bubble keeps to it.
  const QPointF offset = Bubble()->scenePos() - PlantOf(*plant)->scenePos();
  PlantOf(*plant)->setPos(PlantOf(*plant)->pos() + QPointF(0.8, 0.3));
  H().Step();
  const QPointF moved = Bubble()->scenePos() - PlantOf(*plant)->scenePos();
  EXPECT_NEAR(moved.x(), offset.x(), 0.01);
  EXPECT_NEAR(moved.y(), offset.y(), 0.01);
  // It goes with its plant.
  base().Reload();
  H().Step();
  EXPECT_EQ(Bubble(), nullptr);
  EXPECT_EQ(H().Find("PlantUpgrade.Bubble"), nullptr);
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
