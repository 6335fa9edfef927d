// The older storage room, used while customisation is switched off: the crate
// in place of the storage tab, dropping items on it, its list popup and the
// rows it hides while scrolling.
#include "garden/scene/GardenSceneFixture.h"

#include "garden/scene/ArchivedButton.h"
#include "garden/scene/ArchivedPlantsPopup.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/PlantArchiverOld.h"
#include "garden/scene/PlantMover.h"
#include "garden/scene/WorldSpace.h"
#include "menus/scene/ListCustomization.h"
#include "menus/scene/ScrollView.h"
#include "platform/qt/Button.h"
#include "platform/qt/GameScene.h"

namespace verdelle {
namespace {

// These tests run the game with customisation switched off and follow a record into the crate and
// out again. A stored record stays in the world's data with floor and place both at -1, so storing
// and placing are checked through those two fields as well as through the crate's label. Items go
// in through a drag by the mover and come out through the popup's list, which turns on the floor
// markers for the next tap. The panel has to be entered before the crate can be used.
class PlantArchiverOldTest : public GardenSceneTest {
 protected:
  // The base constructor has already stepped the game far enough to read the configuration
  // document, so that read does not overwrite the value set here.
  PlantArchiverOldTest() { config().Customization_Enable = false; }
  static PlantArchiverOld& crate() { return *PlantArchiverOld::Instance(); }
  static ArchivedPlantsPopup& popup() { return *ArchivedPlantsPopup::Instance(); }
  static PlantMover& mover() { return *PlantMover::Instance(); }
  std::shared_ptr<PlantData> Stored(int32_t level, int32_t number) { return PutPlant(1, level, -1, -1, number); }
  // Unlike PutPlant, this does not reload the column. The index must be valid in the manager's
  // decoration list, because the record keeps a pointer to that entry.
  void StoreDecoration(int32_t index) {
    auto d = std::make_shared<DecorationData>();
    d->index = index;
    d->floor = d->place = -1;
    d->planted = true;
    d->info = &PlantInfoManager::Instance().decorations[static_cast<size_t>(index)];
    world().AddDecorationData(d);
  }
  // The world position under which a scene point lies.
  static QPointF WorldAt(QPointF scene) {
    // The mover takes world positions, whose y runs opposite to that of the camera root, hence the
    // sign change on return.
    const QPointF p = GameScene::Instance()->camera().root()->mapFromScene(scene);
    return {p.x(), -p.y()};
  }
  void Enter() {
    ListCustomization::Instance()->Activate();
    H().StepSeconds(1);
  }
};

TEST_F(PlantArchiverOldTest, TheCrateStandsForTheStorageTabAndCountsStoredPlantsOnly) {
  Stored(4, 1);
  StoreDecoration(2);
  Enter();
  EXPECT_FALSE(H().IsShown("Customization.Archive.Tab"));
  EXPECT_TRUE(H().IsShown("StorageOld.Counter"));
  EXPECT_EQ(H().Label("StorageOld.Count"), QStringLiteral("1"));
  // The flag is changed while the panel is closed, and the second Enter then shows the tab instead
  // of the crate.
  ListCustomization::Instance()->Deactivate();
  H().StepSeconds(1);
  config().Customization_Enable = true;
  Enter();
  EXPECT_TRUE(H().IsShown("Customization.Archive.Tab"));
  EXPECT_FALSE(H().IsShown("StorageOld.Counter"));
}

TEST_F(PlantArchiverOldTest, AnItemDroppedOnTheCrateIsStoredAndTheCrateSwellsWhileOver) {
  auto a = PutPlant(1, 9, 0, 0);
  Enter();
  const QPointF start = WorldSpace::WorldOf(base().PlaceAt(0, 0));
  mover().BeginDrag(PlantOf(*a), start);
  mover().Drag(mover().draggingItem, WorldAt(crate().counter->sceneBoundingRect().center()));
  EXPECT_TRUE(crate().isHighlighted);
  H().StepSeconds(0.3);
  EXPECT_NEAR(crate().counter->scale(), 1.2, 1e-6);
  // Off the crate and back: it shrinks back, then swells again.
  mover().Drag(mover().draggingItem, start);
  H().StepSeconds(0.3);
  EXPECT_FALSE(crate().isHighlighted);
  EXPECT_NEAR(crate().counter->scale(), 1.0, 1e-6);
  // No frame is stepped between this drag and the drop, so storing must work before the swelling
  // has had time to play.
  mover().Drag(mover().draggingItem, WorldAt(crate().counter->sceneBoundingRect().center()));
  mover().EndDrag(mover().draggingItem);
  // The record, the count and the freed place change at once with the drop; the plant's object is
  // only expected to be gone half a second later.
  EXPECT_EQ((PlaceRef{a->floor, a->place}), (PlaceRef{-1, -1}));
  EXPECT_EQ(a->level, 9);
  EXPECT_EQ(H().Label("StorageOld.Count"), QStringLiteral("1"));
  EXPECT_EQ(base().PlaceAt(0, 0)->item, nullptr);
  H().StepSeconds(0.5);
  EXPECT_EQ(a->plant, nullptr) << "the object is gone into the crate";
  EXPECT_NEAR(crate().counter->scale(), 1.0, 1e-6);
}

TEST_F(PlantArchiverOldTest, TheCratesListPlacesAStoredRecordAgain) {
  auto b = Stored(7, 1);
  StoreDecoration(3);
  Enter();
  ASSERT_TRUE(H().Tap("StorageOld.Counter"));
  H().StepSeconds(1);
  ASSERT_TRUE(popup().IsOpen());
  // The list holds both records, although the crate's counter counts the plant alone.
  ASSERT_EQ(popup().buttons.size(), 2u);
  EXPECT_EQ(H().Label("StoragePopup.Row0.Level"), QStringLiteral("等级 7/50"));
  EXPECT_TRUE(popup().buttons[1]->data.IsDecoration()) << "plants first, then decorations";
  // Remembering the count here limits the later loop to events raised from the placing onwards:
  // putting a stored plant back must not be reported as a new planting.
  const size_t before = H().platform.analytics.events.size();
  ASSERT_TRUE(H().Tap("StoragePopup.Row0.Place"));
  H().StepSeconds(1);
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_TRUE(base().activePlaceholders);
  ASSERT_TRUE(H().Tap("FloorPlace.1.0"));
  H().StepSeconds(1);
  EXPECT_EQ((PlaceRef{b->floor, b->place}), (PlaceRef{1, 0}));
  EXPECT_EQ(b->level, 7);
  EXPECT_EQ(H().Label("StorageOld.Count"), QStringLiteral("0"));
  for (size_t i = before; i < H().platform.analytics.events.size(); ++i)
    EXPECT_NE(H().platform.analytics.events[i].name, "PlantPlanted");
  // Closing the list without choosing leaves no markers behind.
  ASSERT_TRUE(H().Tap("StorageOld.Counter"));
  H().StepSeconds(1);
  ASSERT_TRUE(H().Tap("ArchivedPlantsPopup.Close"));
  H().StepSeconds(1);
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_FALSE(base().activePlaceholders);
}

// Rows more than a row above the view or below its foot are hidden.
TEST_F(PlantArchiverOldTest, ScrollingHidesTheRowsFarOutsideTheView) {
  constexpr int kRows = 16;
  for (int n = 1; n <= kRows; ++n) Stored(n, n);
  Enter();
  popup().Show();
  H().StepSeconds(1);
  ASSERT_EQ(popup().buttons.size(), static_cast<size_t>(kRows));
  ScrollView& view = *popup().scrollRect;
  // The offsets cover the top, a point further down and the very end of the list.
  for (double offset : {0.0, 400.0, view.maxOffset()}) {
    SCOPED_TRACE(offset);
    view.SetOffset(offset);
    int shown = 0;
    for (ArchivedButton* row : popup().buttons) {
      // This is the row's position relative to the top of the view: a row at 300 with an offset of
      // 400 lies at -100, and shows only if deltaY is greater than 100.
      const double y = row->y() - offset;
      EXPECT_EQ(row->isVisible(), y > -ArchivedPlantsPopup::deltaY && y < view.viewport().height()) << "row at " << y;
      shown += row->isVisible();
    }
    EXPECT_LT(shown, kRows);
    // The cast rounds down, so a row that only partly fits is not demanded.
    EXPECT_GE(shown, static_cast<int>(view.viewport().height() / ArchivedPlantsPopup::deltaY));
  }
  // The view still rests at its greatest offset after the loop, so the first row must be hidden
  // and the last one shown.
  EXPECT_FALSE(popup().buttons.front()->isVisible());
  EXPECT_TRUE(popup().buttons.back()->isVisible());
}

}  // namespace
}  // namespace verdelle
