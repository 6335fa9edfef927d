// The column on screen: its floors for a new world and after a purchase, the
// padlock panel, placing an item on a marker, and scrolling.
#include <QGraphicsObject>

#include "core/StringExtension.h"
#include "events/scene/TipPopup.h"
#include "garden/StorageSeams.h"
#include "garden/scene/Floor.h"
#include "garden/scene/FloorLock.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/GardenSceneFixture.h"
#include "garden/scene/WorldSpace.h"
#include "menus/scene/ListCustomization.h"
#include "platform/qt/art/ArtItem.h"
#include "services/SoundBase.h"

namespace verdelle {
namespace {

// Fixture for the shelf column. Tests change the game data, let frames pass through the harness,
// then compare the Floor objects, the world record and what is visible.
class FloorBaseTest : public GardenSceneTest {
 protected:
  // Counts a marker only if its placeholder is on and the place itself is visible, over all floors
  // in the column.
  int MarkersShown() const {
    int n = 0;
    for (Floor* f : base().floors)
      for (FloorPlace* p : f->places) n += p->placeholderShown() && p->isVisible() ? 1 : 0;
    return n;
  }
  // Level 20 and 50000 oxygen satisfy floor 2's lock, which asks for level 20 and 40000. The lock
  // is refreshed and a frame stepped so that the panel shows it.
  void ReachFloorTwo() {
    data().level = 20;
    island().bubbles = 50000;
    FloorBase::UpdateFloorLock();
    H().Step();
  }
};

// A new world's record holds 3 floors, the last of them being the one for sale. The column builds
// two deep-locked floors above that, hence 3 + 2 = 5.
TEST_F(FloorBaseTest, NewWorldShowsTwoOpenFloorsOneForSaleAndTwoDeepLocked) {
  ASSERT_EQ(base().floors.size(), 5u);
  for (int i : {0, 1}) {
    EXPECT_FALSE(base().floors[i]->isLocked) << i;
    EXPECT_TRUE(H().IsShown(QStringLiteral("FloorPlace.%1.0").arg(i))) << i;
  }
  Floor& sale = *base().floors[2];
  EXPECT_TRUE(sale.isLocked);
  EXPECT_EQ(sale.state(), FloorState::ForSale);
  EXPECT_FALSE(H().IsShown("FloorPlace.2.0"));
  EXPECT_TRUE(H().IsShown("FloorLock.2"));
  EXPECT_EQ(sale.floorLock->price, 40000);
  EXPECT_EQ(sale.floorLock->levelReq, 20);
  // The label names the required level until it is reached, and only then the price, as the check
  // after ReachFloorTwo shows.
  EXPECT_EQ(H().Label("FloorLock.2.Label"), "20级解锁");
  for (int i : {3, 4}) {
    EXPECT_EQ(base().floors[i]->state(), FloorState::DeepLocked) << i;
    EXPECT_FALSE(H().IsShown(QStringLiteral("FloorLock.%1").arg(i)));
  }
  // Floors stand 2.5 apart from -4.
  EXPECT_DOUBLE_EQ(WorldSpace::Y(base().floors[2]), -4 + 2 * 2.5);
  ReachFloorTwo();
  EXPECT_EQ(H().Label("FloorLock.2.Label").toStdString(),
            "解锁新楼层\n<sprite=0> " + StringExtension::ToCurrency(40000));
}

// With the guide enabled the sale panel stays hidden below the required level, except while the
// placing markers are up. Each change shows after the next frame.
TEST_F(FloorBaseTest, WithTheFirstTimeGuideThePanelWaitsForTheLevel) {
  config().FTUE_Enable = true;
  H().Step();
  EXPECT_FALSE(H().IsShown("FloorLock.2"));
  base().itemToPlace() = FirstRecord();
  base().ShowPlaceHolders();
  H().Step();
  EXPECT_TRUE(H().IsShown("FloorLock.2"));  // shown while markers are up
  base().HidePlaceHolders();
  H().Step();
  EXPECT_FALSE(H().IsShown("FloorLock.2"));
  data().level = 20;
  H().Step();
  EXPECT_TRUE(H().IsShown("FloorLock.2"));
}

// One tap has to take the price, raise the floor count, open the floor, put the next one up for
// sale and add a deep-locked floor on top, so the column keeps two floors above the one for sale.
TEST_F(FloorBaseTest, BuyingFloorTwoMovesTheSaleUpAndBuildsAFloor) {
  ReachFloorTwo();
  const int unlocks = H().Played(static_cast<int32_t>(SoundClip::unlockFloor));
  ASSERT_TRUE(H().Tap("FloorLock.2"));
  EXPECT_EQ(world().floors, 4);
  // 50000 - 40000 = 10000.
  EXPECT_EQ(island().bubbles, 10000);
  EXPECT_EQ(H().Played(static_cast<int32_t>(SoundClip::unlockFloor)), unlocks + 1);
  ASSERT_EQ(base().floors.size(), 6u);
  EXPECT_FALSE(base().floors[2]->isLocked);
  EXPECT_EQ(base().floors[3]->state(), FloorState::ForSale);
  EXPECT_EQ(base().floors[3]->floorLock->price, 202500);
  EXPECT_EQ(base().floors[3]->floorLock->levelReq, 40);
  EXPECT_EQ(base().floors[5]->state(), FloorState::DeepLocked);
  // The added floor keeps the spacing: -4 + 5 * 2.5 = 8.5.
  EXPECT_DOUBLE_EQ(WorldSpace::Y(base().floors[5]), -4 + 5 * 2.5);
  H().StepSeconds(0.5);  // the panel shrinks and goes
  EXPECT_FALSE(H().IsShown("FloorLock.2"));
  EXPECT_TRUE(H().IsShown("FloorPlace.2.3"));
  EXPECT_EQ(H().Label("FloorLock.3.Label"), "40级解锁");
  // The purchase is in the record the next start builds from.
  base().Reload();
  EXPECT_EQ(base().floors.size(), 6u);
  EXPECT_EQ(base().floors[3]->state(), FloorState::ForSale);
}

// A press that moves counts as scrolling, not as a tap on the lock, even with level and oxygen
// sufficient.
TEST_F(FloorBaseTest, ADragOnThePadlockDoesNotBuy) {
  ReachFloorTwo();
  ASSERT_TRUE(H().Drag("FloorLock.2", {0, 120}));
  EXPECT_EQ(world().floors, 3);
  EXPECT_EQ(island().bubbles, 50000);
  EXPECT_TRUE(base().floors[2]->isLocked);
  EXPECT_TRUE(base().floors[2]->dragging);
  // A later tap still buys.
  H().Step(30);
  ASSERT_TRUE(H().Tap("FloorLock.2"));
  EXPECT_EQ(world().floors, 4);
}

// The level is checked before the oxygen: 1e9 oxygen at too low a level gets the level message,
// and only at level 20 does 39999, one short of the price, get the oxygen message.
TEST_F(FloorBaseTest, RefusalsTellWhatIsMissingAndChangeNothing) {
  island().bubbles = 1e9;
  ASSERT_TRUE(H().Tap("FloorLock.2"));
  ASSERT_NE(TipPopup::Instance(), nullptr);
  EXPECT_EQ(TipPopup::Instance()->text(), "等级不足");
  TipPopup::Instance()->HideImmediately();
  data().level = 20;
  island().bubbles = 39999;
  H().Step();
  ASSERT_TRUE(H().Tap("FloorLock.2"));
  EXPECT_EQ(TipPopup::Instance()->text(), "氧气不足");
  EXPECT_EQ(world().floors, 3);
  EXPECT_EQ(island().bubbles, 39999);
}

TEST_F(FloorBaseTest, ThePriceFollowsTheLadderDecoration) {
  ReachFloorTwo();
  auto ladder = std::make_shared<DecorationData>();
  ladder->index = 6;
  world().AddDecorationData(ladder);  // bought: the discount holds before it is placed
  // The factor is a float widened to double, slightly under 0.95, so the price is just below
  // 38000. The exact comparison holds only if the test uses the same widened value.
  const double discounted = 40000 * static_cast<double>(0.95f);
  EXPECT_EQ(base().floors[2]->floorLock->price, discounted);
  EXPECT_EQ(H().Label("FloorLock.2.Label").toStdString(),
            "解锁新楼层\n<sprite=0> " + StringExtension::ToCurrency(discounted));
  ladder->floor = -1;  // stored
  // The record was edited directly, so a frame has to pass before the lock's price is read again.
  H().Step();
  EXPECT_EQ(base().floors[2]->floorLock->price, 40000);
}

// Follows a seed from itemToPlace to a marker tap that fills in the record, creates the plant,
// clears itemToPlace and takes the markers down.
TEST_F(FloorBaseTest, PlacingTheFirstSeedOnAMarker) {
  auto seed = FirstRecord();
  ASSERT_FALSE(seed->planted);
  base().itemToPlace() = seed;
  base().ShowPlaceHolders();
  H().StepSeconds(0.5);
  // Two open floors with four places each give 8; the floor for sale and the deep-locked ones
  // offer none.
  EXPECT_EQ(MarkersShown(), 8);  // floors 0 and 1 only
  EXPECT_TRUE(base().HaveIdelPlaceHolders());
  ASSERT_EQ(base().GetPlaceHolderForGuide(), base().PlaceAt(1, 1));
  ASSERT_TRUE(H().Tap("FloorPlace.1.2"));
  EXPECT_TRUE(seed->planted);
  EXPECT_EQ(seed->floor, 1);
  EXPECT_EQ(seed->place, 2);
  Plant* plant = PlantOf(*seed);
  ASSERT_NE(plant, nullptr);
  EXPECT_EQ(base().PlaceAt(1, 2)->item, plant);
  EXPECT_EQ(plant->skinIndex, 0);
  EXPECT_FALSE(base().activePlaceholders);
  // activePlaceholders drops with the tap, but the markers themselves need a moment to disappear.
  H().StepSeconds(0.5);
  EXPECT_EQ(MarkersShown(), 0);
  EXPECT_FALSE(base().itemToPlace());
}

// Placing a record that already stands must free its old place and leave one visible plant. The
// storage room is told only when the record comes from there.
TEST_F(FloorBaseTest, PlacingARecordThatStandsSomewhereMovesIt) {
  auto p = PutPlant(1, 5, 0, 0);
  Plant* before = PlantOf(*p);
  ASSERT_NE(before, nullptr);
  int unarchived = 0;
  // The storage room, inside the customisation panel, is the seam's provider; a fake takes its place.
  delete ListCustomization::Instance();
  // The callback counts through a reference, so the counter is declared first and outlives the
  // binding.
  SeamBinding storage = StorageSeams::plantUnarchived.Bind([&](PlantData&) { ++unarchived; });
  base().itemToPlace() = p;
  base().ShowPlaceHolders();
  ASSERT_TRUE(H().Tap("FloorPlace.1.1"));
  H().Step();
  EXPECT_EQ(base().PlaceAt(0, 0)->item, nullptr);
  ASSERT_NE(base().PlaceAt(1, 1)->item, nullptr);
  EXPECT_EQ(PlantOf(*p), base().PlaceAt(1, 1)->item);
  EXPECT_EQ(unarchived, 0);
  int objects = 0;
  // Searches the whole scene instead of the places, so an old plant still visible but no longer
  // held by a place would be counted too.
  for (QGraphicsItem* item : H().scene().items())
    if (auto* o = dynamic_cast<Plant*>(item); o && o->data == p && o->isVisible()) ++objects;
  EXPECT_EQ(objects, 1);

  // From the storage room the room is told.
  p->floor = -1;
  p->place = -1;
  // Rebuilding with floor and place at -1 takes the plant off the shelves, so the next placing
  // starts from storage.
  base().Reload();
  base().itemToPlace() = p;
  base().ShowPlaceHolders();
  ASSERT_TRUE(H().Tap("FloorPlace.0.3"));
  EXPECT_EQ(unarchived, 1);
  EXPECT_EQ(p->floor, 0);
}

// A record whose kind cannot be found gets no scene object and does not occupy its place, yet
// keeps its floor and level in the save.
TEST_F(FloorBaseTest, RecordsOfUnknownKindsStayInTheSaveUnshown) {
  auto p = PutPlant(1, 5, 0, 0);
  p->info = nullptr;
  p->index = 9999;
  base().Reload();
  EXPECT_EQ(p->plant, nullptr);
  EXPECT_EQ(p->floor, 0);
  EXPECT_EQ(p->level, 5);
  EXPECT_TRUE(base().column().IsFreePlace({0, 0}));
}

TEST_F(FloorBaseTest, DraggingScrollsWithinTheColumnsBounds) {
  world().floors = 6;  // three more floors above: the top bound is -7.5
  base().Reload();
  EXPECT_FLOAT_EQ(base().TopBound(), -7.5f);
  EXPECT_TRUE(FloorBase::IsOnBottom());
  // Pull the garden down to see higher floors.
  DragAcrossFrames({540, 1100}, {0, 300}, 12);
  // The position is 0 at the bottom and falls towards TopBound as higher floors come into view, so
  // a smaller value means further up.
  const float afterDrag = base().position();
  EXPECT_LT(afterDrag, 0.0f);
  H().StepSeconds(1.0);  // it glides on
  EXPECT_LT(base().position(), afterDrag);
  // Long enough for the glide to run out, which must not carry the column past the top bound.
  H().StepSeconds(6.0);
  EXPECT_GE(base().position(), base().TopBound());
  // Pushing up past the bottom snaps back to it.
  base().SetPosition(1.5f);
  H().Step();
  EXPECT_EQ(base().position(), 0.0f);
  base().SetPosition(-20);
  H().Step();
  EXPECT_EQ(base().position(), base().TopBound());
  EXPECT_TRUE(FloorBase::IsOnTop());
}

TEST_F(FloorBaseTest, ScrollOperationsSnapAndStayInBounds) {
  world().floors = 6;
  base().Reload();
  // A positive amount moves towards higher floors, which lowers the position. With snapping, 3.4 /
  // 2.5 = 1.36 floors rounds to one floor.
  base().MoveFloorBy(3.4f, true);  // to -3.4, snapped to -2.5
  H().StepSeconds(1.0);
  EXPECT_NEAR(base().position(), -2.5f, 1e-4);
  // Unsnapped, this would lead from -2.5 to -52.5; the move ends at the top bound instead.
  base().MoveFloorBy(50, false);
  H().StepSeconds(2.0);
  EXPECT_NEAR(base().position(), -7.5f, 1e-4);
  // Bringing a low plant into view does not push the column past its bottom.
  auto p = PutPlant(1, 5, 0, 0);
  base().MoveFloorTo(PlantOf(*p)->WorldPosition(), 0);
  H().StepSeconds(0.5);
  EXPECT_NEAR(base().position(), 0.0f, 1e-4);
}

// The shelf's art key tells which style is drawn, so the stored style and the drawn one can be
// checked separately while a preview is up.
TEST_F(FloorBaseTest, ShelfStylesAndPreview) {
  base().Set(2);
  EXPECT_EQ(world().shelf, 2);
  const QString styled = base().floors[0]->shelf->art().key;
  base().ShowPreview(4);
  EXPECT_NE(base().floors[0]->shelf->art().key, styled);
  EXPECT_EQ(world().shelf, 2);
  base().HidePreview();
  EXPECT_EQ(base().floors[0]->shelf->art().key, styled);
  // A style the catalogue lacks draws the first and keeps the stored value.
  world().shelf = 999;
  base().UpdateShelf();
  base().Set(0);
  const QString first = base().floors[0]->shelf->art().key;
  // Set(0) has just overwritten the stored value, so the unknown style is put back before its
  // drawing is compared with the first style's.
  world().shelf = 999;
  base().UpdateShelf();
  EXPECT_EQ(base().floors[0]->shelf->art().key, first);
  EXPECT_EQ(world().shelf, 999);
}

// The marker is centred on the plant's place and 1.25 above it, half the distance between two
// floors. Selecting null hides it.
TEST_F(FloorBaseTest, TheSelectionMarkerStandsAboveThePlant) {
  auto p = PutPlant(1, 5, 1, 2);
  base().SelectPlant(p.get());
  ASSERT_TRUE(base().plantSelector->isVisible());
  const QPointF at = WorldSpace::WorldOf(base().plantSelector);
  const QPointF place = WorldSpace::WorldOf(base().PlaceAt(1, 2));
  EXPECT_NEAR(at.x(), place.x(), 1e-6);
  EXPECT_NEAR(at.y(), place.y() + 1.25, 1e-6);
  base().SelectPlant(nullptr);
  EXPECT_FALSE(base().plantSelector->isVisible());
}

// bannerY falls to 0 at once while the floors ease down. Halfway through they must lie strictly
// between start and end.
TEST_F(FloorBaseTest, HidingTheBannerMovesEveryFloorDownOverHalfASecond) {
  base().bannerY = 0.4f;
  std::vector<double> before;
  for (Floor* f : base().floors) before.push_back(WorldSpace::Y(f));
  base().HideBanner();
  EXPECT_EQ(base().bannerY, 0.0f);
  H().StepSeconds(0.25);
  EXPECT_LT(WorldSpace::Y(base().floors[0]), before[0]);
  EXPECT_GT(WorldSpace::Y(base().floors[0]), before[0] - 0.75);
  H().StepSeconds(0.5);
  // The move is 0.75 for each floor, measured from its own start and not derived from the 0.4 that
  // bannerY held, so the spacing between floors is kept.
  for (size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(WorldSpace::Y(base().floors[i]), before[i] - 0.75, 1e-6) << i;
}

}  // namespace
}  // namespace verdelle
