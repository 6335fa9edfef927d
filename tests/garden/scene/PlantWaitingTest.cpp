// The growth display of a seed: its appearance, countdown and bar, and what
// happens when the wait ends or is cut short.
#include "garden/scene/PlantWaiting.h"

#include <QPointer>

#include "core/Timer.h"
#include "garden/scene/Floor.h"
#include "garden/scene/GardenSceneFixture.h"
#include "garden/scene/PlantProgressBar.h"
#include "platform/qt/Button.h"
#include "platform/qt/RichTextLabel.h"

namespace verdelle {
namespace {

class PlantWaitingTest : public GardenSceneTest {
 protected:
  PlantWaiting* Placed(std::shared_ptr<PlantData> seed, int32_t place) {
    base().itemToPlace() = seed;
    base().ShowPlaceHolders();
    H().StepSeconds(0.5);
    EXPECT_TRUE(H().Tap(QStringLiteral("FloorPlace.0.%1").arg(place)));
    Plant* plant = PlantOf(*seed);
    return plant ? dynamic_cast<PlantWaiting*>(plant->waiting) : nullptr;
  }
};

TEST_F(PlantWaitingTest, AppearsInStepsThenCountsDownAndFadesWhenTheSeedGrows) {
  auto seed = FirstRecord();
  PlantWaiting* w = Placed(seed, 1);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->button->opacity(), 0);
  H().StepSeconds(0.6);
  EXPECT_GT(w->timeLabel->opacity(), 0);
  EXPECT_EQ(w->button->opacity(), 0);
  H().StepSeconds(0.7);
  EXPECT_DOUBLE_EQ(w->button->opacity(), 1);
  EXPECT_DOUBLE_EQ(w->button->scale(), 1);
  EXPECT_TRUE(w->collEnabled());
  EXPECT_EQ(w->timeLabel->text(), "00:00:04");  // six seconds for the first kind
  EXPECT_NEAR(w->progress->amount(), 1.35f / 6, 0.05f);
  H().StepSeconds(4.8);
  EXPECT_EQ(seed->level, 1);
  EXPECT_EQ(PlantOf(*seed)->skinIndex, 1);
  EXPECT_TRUE(w->isVisible()) << "fading out";
  H().StepSeconds(0.3);
  EXPECT_FALSE(w->isVisible());
}

// The countdown is drawn in the layer over every floor, standing on its plant,
// and goes with the plant when the column is rebuilt.
TEST_F(PlantWaitingTest, TheCountdownIsDrawnAboveTheFloorsAndGoesWithItsPlant) {
  auto seed = FirstRecord();
  QPointer<PlantWaiting> w = Placed(seed, 1);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->parentItem(), base().displays);
  for (Floor* f : base().floors) EXPECT_GT(base().displays->zValue(), f->zValue());
  EXPECT_EQ(w->scenePos(), PlantOf(*seed)->scenePos());
  base().Reload();
  H().Step();
  EXPECT_FALSE(w) << "the old plant's countdown is gone";
  H().StepSeconds(1);
  PlantWaiting* again = dynamic_cast<PlantWaiting*>(PlantOf(*seed)->waiting);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->parentItem(), base().displays);
  EXPECT_TRUE(again->isVisible());
}

TEST_F(PlantWaitingTest, PowerOneShortensTheWait) {
  auto d = std::make_shared<DecorationData>();
  d->index = 1;
  world().AddDecorationData(d);
  auto seed = FirstRecord();
  ASSERT_NE(Placed(seed, 1), nullptr);
  EXPECT_EQ(seed->timer->setTimeSpan, TimeSpan::FromSeconds(5));  // trunc(6 x 0.9)
}

TEST_F(PlantWaitingTest, ItsButtonGrowsTheSeedAtOnce) {
  auto seed = FirstRecord();
  PlantWaiting* w = Placed(seed, 1);
  H().StepSeconds(1.3);
  ASSERT_TRUE(H().Tap("PlantWaiting.Button"));
  EXPECT_EQ(seed->level, 1);
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(seed->timer->isActive);
  H().StepSeconds(6);
  EXPECT_EQ(seed->level, 1) << "the ended wait raises nothing more";
}

}  // namespace
}  // namespace verdelle
