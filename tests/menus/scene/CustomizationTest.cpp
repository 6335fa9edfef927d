// Customisation mode on screen: entering and leaving, the tabs, backgrounds,
// the decorations tab, long press, dragging with swaps and the storage room.
#include "garden/scene/GardenSceneFixture.h"

#include "garden/scene/Background.h"
#include "garden/scene/Decoration.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/LongPress.h"
#include "garden/scene/PlantArchiver.h"
#include "garden/scene/PlantMover.h"
#include "garden/scene/WorldSpace.h"
#include "menus/scene/ArchiverListSection.h"
#include "menus/scene/DecorationButton.h"
#include "menus/scene/DecorationListSection.h"
#include "menus/scene/List.h"
#include "menus/scene/ListCustomization.h"
#include "menus/scene/PlanterStrip.h"
#include "menus/scene/PlantersListSection.h"
#include "menus/scene/StyleListSection.h"
#include "platform/qt/AppLifecycle.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/art/ArtItem.h"
#include "services/SoundClip.h"

namespace verdelle {
namespace {

// Drives customisation mode in a whole garden scene, partly by tapping named items and partly by
// calling the panel, the plant mover and the storage room directly. Entering the panel also
// switches move mode on; a drag then runs BeginDrag, Drag and EndDrag, and its outcome is read
// from the plant's floor and place. Storing a plant sets its floor to -1 and drops its scene item
// while the data lives on. Many checks come after a stretch of stepped time, because panels and
// plants need it to settle; those made without a step require an immediate effect.
class CustomizationTest : public GardenSceneTest {
 protected:
  static ListCustomization& panel() { return *ListCustomization::Instance(); }
  static PlantMover& mover() { return *PlantMover::Instance(); }
  // Counts the decorations in the scene, so a move that left a second one behind would show. Items
  // that are not graphics objects give a null pointer, which dynamic_cast passes through as null,
  // so they are skipped.
  int Decorations() const {
    int n = 0;
    for (QGraphicsItem* i : H().scene().items())
      if (dynamic_cast<Decoration*>(static_cast<QGraphicsObject*>(i->toGraphicsObject()))) ++n;
    return n;
  }
  // Lets the const Decorations() reach the harness: a const unique_ptr still hands out a non-const
  // object.
  GameHarness& H() const { return *h; }
};

TEST_F(CustomizationTest, EnteringTwiceAndLeavingWhileOffDoNothing) {
  panel().Deactivate();
  EXPECT_FALSE(ListCustomization::isActive());
  panel().Activate();
  H().Step();
  EXPECT_TRUE(ListCustomization::isActive());
  EXPECT_TRUE(PlantMover::IsActive());
  // Counted after the first entry, so an unchanged number shows that the second Activate leaves
  // without playing the click again.
  const int clicks = H().Played(static_cast<int32_t>(SoundClip::click));
  panel().Activate();
  EXPECT_EQ(H().Played(static_cast<int32_t>(SoundClip::click)), clicks);
  panel().Deactivate();
  H().StepSeconds(1);
  EXPECT_FALSE(ListCustomization::isActive());
  EXPECT_FALSE(PlantMover::IsActive());
  EXPECT_FALSE(panel().isVisible());
}

TEST_F(CustomizationTest, BelowTheUnlockLevelOnlyTheStorageTabShows) {
  data().level = 1;
  panel().Activate();
  H().Step();
  EXPECT_TRUE(H().IsShown("Customization.Archive.Tab"));
  EXPECT_FALSE(H().IsShown("Customization.Backgrounds.Tab"));
  panel().Deactivate();
  H().StepSeconds(1);
  // The level changes while the panel is away; the tabs are expected to follow it on the next
  // entry.
  data().level = 12;
  panel().Activate();
  H().Step();
  EXPECT_TRUE(H().IsShown("Customization.Backgrounds.Tab"));
}

TEST_F(CustomizationTest, TheCurrentTabsPressLowersThePanelAndLeavingRaisedLowersIt) {
  data().level = 12;
  panel().Activate();
  H().Step();
  ASSERT_TRUE(H().Tap("Customization.Shelves.Button"));
  H().StepSeconds(1);
  EXPECT_TRUE(ListCustomization::isOpen());
  EXPECT_TRUE(panel().shelvesSection->isActive);
  // The same button works as a toggle: the first press raised the panel on this tab, this one
  // lowers it and leaves the section inactive.
  ASSERT_TRUE(H().Tap("Customization.Shelves.Button"));
  H().StepSeconds(1);
  EXPECT_FALSE(ListCustomization::isOpen());
  EXPECT_FALSE(panel().shelvesSection->isActive);
  ASSERT_TRUE(H().Tap("Customization.Backgrounds.Button"));
  H().StepSeconds(1);
  ASSERT_TRUE(ListCustomization::isOpen());
  // The panel is left while raised, and isOpen must be false at once, with no time stepped for the
  // lowering.
  panel().Deactivate();
  EXPECT_FALSE(ListCustomization::isOpen());
}

TEST_F(CustomizationTest, ABackgroundAndAShelfAreStoredAndAPreviewEndsWithItsSection) {
  data().level = 12;
  panel().Activate();
  panel().Set(panel().backgroundsSection);
  H().StepSeconds(1);
  ASSERT_TRUE(H().Tap("Customization.Backgrounds.Row2.Use"));
  EXPECT_EQ(world().background, 2);
  EXPECT_EQ(Background::Instance()->current, 2);
  EXPECT_TRUE(H().IsShown("Customization.Backgrounds.Row2.Current"));
  EXPECT_FALSE(H().IsShown("Customization.Backgrounds.Row2.Use"));
  // Previews 3 while 2 is the chosen background. The checks follow the tab change without a step,
  // so 2 has to be back on screen by the time Set returns.
  Background::Instance()->ShowPreview(3);
  panel().Set(panel().shelvesSection);  // the backgrounds section hides
  EXPECT_TRUE(Background::Instance()->backgrounds[2]->isVisible());
  EXPECT_FALSE(Background::Instance()->backgrounds[3]->isVisible());
  H().StepSeconds(1);
  ASSERT_TRUE(H().Tap("Customization.Shelves.Row1.Use"));
  EXPECT_EQ(world().shelf, 1);
}

TEST_F(CustomizationTest, AnOutOfRangeBackgroundMarksRowZeroCurrent) {
  data().level = 12;
  // No row matches 99, so row 0 carries the mark, yet the world's value must stay 99: opening the
  // tab only displays and does not rewrite the choice.
  world().background = 99;
  panel().Activate();
  panel().Set(panel().backgroundsSection);
  H().StepSeconds(1);
  EXPECT_TRUE(H().IsShown("Customization.Backgrounds.Row0.Current"));
  EXPECT_EQ(world().background, 99);
}

TEST_F(CustomizationTest, ASwatchChoiceIsStored) {
  data().level = 12;
  auto p = PutPlant(1, 3, 0, 1);
  panel().Activate();
  panel().Set(panel().plantersSection);
  H().StepSeconds(1);
  // Nobody calls SetData here; with one plant in the garden the section picks it by itself.
  ASSERT_EQ(panel().plantersSection->data, p);
  ASSERT_TRUE(H().Tap("Planters.Colors.Toggle"));
  H().StepSeconds(0.6);
  ASSERT_TRUE(H().Tap("Planters.Color4"));
  ASSERT_TRUE(H().Tap("Planters.Patterns.Toggle"));
  H().StepSeconds(0.6);
  ASSERT_TRUE(H().Tap("Planters.Pattern2"));
  // The swatch's number in its name is not always the stored value: Color4 stores 5, while
  // Pattern2 stores 2.
  EXPECT_EQ(p->planterColor, 5);
  EXPECT_EQ(p->pattern, 2);
}

// Both strips open collapsed to their headers; a choice collapses its strip
// over half a second, and the pattern strip follows the colour strip's foot.
TEST_F(CustomizationTest, AStripOpensFromItsHeaderAndAChoiceCollapsesItOverHalfASecond) {
  data().level = 12;
  PutPlant(1, 3, 0, 1);
  panel().Activate();
  panel().Set(panel().plantersSection);
  H().StepSeconds(1);
  PlanterStrip& colours = *panel().plantersSection->colorScrollRect;
  PlanterStrip& patterns = *panel().plantersSection->patternScrollRect;
  // Measures from the colour strip's lower edge to the pattern strip's top. The gap must be the
  // same collapsed and expanded, or the strips would overlap or drift apart.
  const auto patternsFollow = [&] { return patterns.y() - (colours.y() + colours.height()); };
  const double gap = patternsFollow();
  EXPECT_EQ(colours.height(), PlanterStrip::kHeader);
  EXPECT_EQ(patterns.height(), PlanterStrip::kHeader);
  EXPECT_FALSE(H().IsShown("Planters.Color0"));
  ASSERT_TRUE(H().Tap("Planters.Colors.Toggle"));
  H().StepSeconds(0.6);
  EXPECT_EQ(colours.height(), colours.expandedHeight);
  EXPECT_GT(colours.expandedHeight, PlanterStrip::kHeader + 200) << "two rows of colours";
  EXPECT_EQ(patternsFollow(), gap);
  ASSERT_TRUE(H().Tap("Planters.Color2"));
  // A quarter second is about halfway through the half-second collapse, so the height must lie
  // strictly between header and full, with the swatches still shown. The 0.3 seconds stepped next
  // bring the total to 0.55, past the end.
  H().StepSeconds(0.25);
  EXPECT_GT(colours.height(), PlanterStrip::kHeader);
  EXPECT_LT(colours.height(), colours.expandedHeight);
  EXPECT_TRUE(H().IsShown("Planters.Color0")) << "still collapsing";
  H().StepSeconds(0.3);
  EXPECT_EQ(colours.height(), PlanterStrip::kHeader);
  EXPECT_FALSE(H().IsShown("Planters.Color0"));
  EXPECT_EQ(patternsFollow(), gap);
  // Leaving the section open and coming back: collapsed again.
  ASSERT_TRUE(H().Tap("Planters.Patterns.Toggle"));
  H().StepSeconds(0.6);
  // Both changes happen without a step in between, so the strip must snap back to its header
  // instead of animating there.
  panel().Set(panel().backgroundsSection);
  panel().Set(panel().plantersSection);
  EXPECT_EQ(patterns.height(), PlanterStrip::kHeader);
  EXPECT_FALSE(patterns.expanded());
}

TEST_F(CustomizationTest, ADecorationIsTakenPlacedThenPlacedAgainAsAMove) {
  config().Decoration_Enable = true;
  // An unlock level of 0 keeps the player's level from mattering in this test.
  config().Decoration_Lvl_Unlock = 0;
  List* list = List::Instance();
  list->CheckButtonsAvailable();
  list->Set(list->decorations);
  H().StepSeconds(1);
  auto* tab = static_cast<DecorationListSection*>(list->decorations);
  ASSERT_GT(tab->rows().size(), 6u);
  tab->rows()[6]->Buy();  // row 6 lies below the fold
  // The decoration is owned and its power counts as soon as it is taken, before any place has been
  // tapped.
  ASSERT_TRUE(world().decorations->get(6));
  // Holds on to the world's own entry, so the later floor and place checks see the move made
  // through it.
  auto six = *world().decorations->get(6);
  EXPECT_TRUE(world().HasPower(6));
  H().StepSeconds(1);
  ASSERT_TRUE(H().Tap("FloorPlace.0.3"));
  H().StepSeconds(1);
  EXPECT_EQ(six->floor, 0);
  EXPECT_EQ(six->place, 3);
  EXPECT_EQ(Decorations(), 1);
  list->Set(list->decorations);
  H().StepSeconds(1);
  EXPECT_TRUE(tab->rows()[6]->bought->isVisible());
  // Taking an owned decoration again starts a move, not a second purchase: the count stays at 1
  // and the old place is freed in both the column's data and the scene.
  tab->rows()[6]->Buy();
  H().StepSeconds(1);
  ASSERT_TRUE(H().Tap("FloorPlace.1.1"));
  H().StepSeconds(1);
  EXPECT_EQ(six->floor, 1);
  EXPECT_EQ(Decorations(), 1);
  EXPECT_TRUE(base().column().IsFreePlace({0, 3}));
  EXPECT_EQ(base().PlaceAt(0, 3)->item, nullptr);
}

TEST_F(CustomizationTest, APressReleasedEarlyStartsNothingAndWithoutTheFirstTimeFlowItHighlights) {
  auto p = PutPlant(1, 3, 0, 1);
  H().Step();
  const QString name = QStringLiteral("Plant.%1.%2").arg(p->index).arg(p->plantNumber);
  ASSERT_TRUE(H().Press(name));
  // One second is too short for a long press. The further second after the release brings the time
  // since the press to 2.0, beyond the 1.7 that is enough below, so a timer left running would
  // show up.
  H().StepSeconds(1.0);
  ASSERT_TRUE(H().Release(name));
  H().StepSeconds(1.0);
  EXPECT_FALSE(LongPress::Instance()->isVisible());
  EXPECT_FALSE(List::Instance()->isActive);
  EXPECT_FALSE(ListCustomization::isActive());
  ASSERT_TRUE(H().Press(name));
  H().StepSeconds(1.7);
  EXPECT_TRUE(List::Instance()->isActive);  // the row is pointed out
  EXPECT_FALSE(ListCustomization::isActive());
  H().Release(name);
}

TEST_F(CustomizationTest, ALongPressWithTheFirstTimeFlowPicksThePlantUpAndAPauseEndsTheDrag) {
  config().FTUE_Enable = true;
  auto p = PutPlant(1, 3, 0, 1);
  H().Step();
  const QString name = QStringLiteral("Plant.%1.%2").arg(p->index).arg(p->plantNumber);
  ASSERT_TRUE(H().Press(name));
  H().StepSeconds(1.7);
  EXPECT_TRUE(ListCustomization::isActive());
  EXPECT_TRUE(mover().draggingItem);
  // The pause arrives with the finger still down, and the drag must end right away. The release
  // that follows then finds nothing being carried.
  AppLifecycle::OnPaused.Raise();
  EXPECT_FALSE(mover().draggingItem);
  H().Release(name);
}

TEST_F(CustomizationTest, APlantStoredOrDroppedMidPressIsNotPickedUp) {
  config().FTUE_Enable = true;
  auto stored = PutPlant(1, 3, 0, 1);
  auto dropped = PutPlant(2, 4, 1, 2);
  H().Step();
  PlantArchiver& room = *PlantArchiver::Instance();
  auto press = [&](const PlantData& p) {
    return H().Press(QStringLiteral("Plant.%1.%2").arg(p.index).arg(p.plantNumber));
  };

  ASSERT_TRUE(press(*stored));
  H().StepSeconds(0.5);
  room.Archivate(PlantOf(*stored));
  // Half a second before storing plus 1.5 after makes 2.0 seconds, past the 1.7 that picks a plant
  // up in the test above, so the press has had its full chance to fire.
  H().StepSeconds(1.5);
  EXPECT_FALSE(ListCustomization::isActive());
  EXPECT_FALSE(mover().draggingItem);
  EXPECT_EQ(stored->floor, -1);

  // Stored and then taken out of the world's lists altogether.
  ASSERT_TRUE(press(*dropped));
  H().StepSeconds(0.5);
  room.Archivate(PlantOf(*dropped));
  H().StepSeconds(0.5);
  // Taken by reference, so the erase changes the world's own list. It compares shared pointers and
  // therefore removes this very plant, not one that merely has equal values.
  auto& list = *(*world().plants->get(dropped->index));
  std::erase(list, dropped);
  // The test gives up its own reference too, so it does not keep the data alive for the press that
  // is still pending.
  dropped.reset();
  H().StepSeconds(1.5);
  EXPECT_FALSE(ListCustomization::isActive());
  EXPECT_FALSE(mover().draggingItem);
  EXPECT_FALSE(LongPress::Instance()->isVisible());
}

TEST_F(CustomizationTest, DropOnAnOccupiedPlaceSwapsHoverThenEmptySpaceMovesNoHoverReturns) {
  auto a = PutPlant(1, 3, 0, 0);
  auto b = PutPlant(2, 4, 1, 2);
  panel().Activate();
  H().Step();
  auto at = [](int f, int pl) { return WorldSpace::WorldOf(FloorBase::Instance()->PlaceAt(f, pl)); };
  mover().BeginDrag(dynamic_cast<FloorPlaceItem*>(PlantOf(*a)), at(0, 0));
  // Place 2 of floor 1 is occupied by b, so letting go there exchanges the two: a gets floor 1,
  // place 2 and b gets a's old floor 0, place 0.
  mover().Drag(mover().draggingItem, at(1, 2) + QPointF(0, 0.3));
  mover().EndDrag(mover().draggingItem);
  H().StepSeconds(1);
  EXPECT_EQ((PlaceRef{a->floor, a->place}), (PlaceRef{1, 2}));
  EXPECT_EQ((PlaceRef{b->floor, b->place}), (PlaceRef{0, 0}));
  EXPECT_EQ(base().PlaceAt(1, 2)->item, PlantOf(*a));
  EXPECT_EQ(base().PlaceAt(0, 0)->item, PlantOf(*b));

  mover().BeginDrag(dynamic_cast<FloorPlaceItem*>(PlantOf(*a)), at(1, 2));
  mover().Drag(mover().draggingItem, at(1, 3) + QPointF(0, 0.3));
  // The last place hovered stays the target even when the pointer has left it, so a lands on floor
  // 1, place 3.
  mover().Drag(mover().draggingItem, QPointF(40, 40));  // far off every place
  mover().EndDrag(mover().draggingItem);
  EXPECT_EQ((PlaceRef{a->floor, a->place}), (PlaceRef{1, 3}));

  mover().BeginDrag(dynamic_cast<FloorPlaceItem*>(PlantOf(*a)), at(1, 3));
  // This drag hovers no place at all, so the plant returns to where it was picked up.
  mover().Drag(mover().draggingItem, QPointF(40, 40));
  mover().EndDrag(mover().draggingItem);
  EXPECT_EQ((PlaceRef{a->floor, a->place}), (PlaceRef{1, 3}));
}

// Leaving move mode from outside the panel ends a drag on the place last
// hovered, as letting go would.
TEST_F(CustomizationTest, DeactivatingMoveModeFromOutsideEndsTheDrag) {
  auto a = PutPlant(1, 3, 0, 0);
  panel().Activate();
  H().Step();
  auto at = [](int f, int pl) { return WorldSpace::WorldOf(FloorBase::Instance()->PlaceAt(f, pl)); };
  PlantMover::DeactivateIfNeeded();  // already off: nothing to do
  // Move mode is switched on by itself here, because the call above leaves it off whatever
  // entering the panel had done.
  mover().Activate();
  ASSERT_TRUE(PlantMover::IsActive());
  mover().BeginDrag(dynamic_cast<FloorPlaceItem*>(PlantOf(*a)), at(0, 0));
  mover().Drag(mover().draggingItem, at(1, 2) + QPointF(0, 0.3));
  ASSERT_TRUE(mover().draggingItem);
  // No EndDrag is called in this test; leaving move mode has to finish the drag itself and put the
  // plant on floor 1, place 2.
  PlantMover::DeactivateIfNeeded();
  EXPECT_FALSE(PlantMover::IsActive());
  EXPECT_FALSE(mover().draggingItem);
  H().StepSeconds(1);
  EXPECT_EQ((PlaceRef{a->floor, a->place}), (PlaceRef{1, 2}));
}

// The carried plant is drawn over the lowered panel and the top bar, where
// it was picked up, and goes back under the column when it is put down.
TEST_F(CustomizationTest, ACarriedPlantIsDrawnInFrontOfThePanel) {
  auto a = PutPlant(1, 3, 0, 0);
  panel().Activate();
  H().StepSeconds(1);
  Plant* plant = PlantOf(*a);
  const QRectF before = plant->sceneBoundingRect();
  QGraphicsItem* root = GameScene::Instance()->camera().root();
  // Turns a scene point into a world point. World y grows upwards and Qt's grows downwards, hence
  // the sign change; startScene below makes the reverse trip.
  const auto worldAt = [root](QPointF scene) {
    const QPointF p = root->mapFromScene(scene);
    return QPointF(p.x(), -p.y());
  };
  const QPointF start = WorldSpace::WorldOf(base().PlaceAt(0, 0));
  const QPointF startScene = root->mapToScene(QPointF(start.x(), -start.y()));
  mover().BeginDrag(plant, start);
  // Picking up moves the plant to another layer, which must not show: its centre and width may
  // differ by at most half a unit.
  const QRectF carried = plant->sceneBoundingRect();
  EXPECT_NEAR(carried.center().x(), before.center().x(), 0.5);
  EXPECT_NEAR(carried.center().y(), before.center().y(), 0.5);
  EXPECT_NEAR(carried.width(), before.width(), 0.5);
  // Over the panel's tabs and over the top bar, the plant is what a look finds first.
  for (const char* over : {"Customization.Archive.Tab", "TopBar.Level"}) {
    SCOPED_TRACE(over);
    const QPointF target = H().Find(over)->sceneBoundingRect().center();
    // The plant's centre is not where the pointer is, so that offset is taken off the target. If
    // the centre sits 30 above the pointer, the pointer goes 30 below the target and the plant's
    // centre lands on it.
    const QPointF pointer = worldAt(target - (carried.center() - startScene));
    mover().Drag(plant, pointer);
    const QPointF centre = plant->sceneBoundingRect().center();
    EXPECT_NEAR(centre.x(), target.x(), 2);
    bool plantOnTop = false;
    // Items come topmost first. Hidden ones and those with empty bounds draw nothing of their own
    // and are passed over; the first one left decides, and it may be a child of the plant.
    for (QGraphicsItem* i : H().scene().items(centre, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
      if (!i->isVisible() || i->boundingRect().isEmpty()) continue;
      plantOnTop = i == plant || plant->isAncestorOf(i);
      break;
    }
    EXPECT_TRUE(plantOnTop);
  }
  mover().EndDrag(plant);
  H().StepSeconds(1);
  // No other place was hovered, so the plant belongs to its starting place again, as its parent
  // shows.
  EXPECT_EQ(plant->parentItem(), base().PlaceAt(0, 0));
  EXPECT_NEAR(plant->sceneBoundingRect().center().y(), before.center().y(), 0.5);
}

TEST_F(CustomizationTest, StoringKeepsTheLevelAndPlacingFromStorageIsNoFirstPlanting) {
  auto a = PutPlant(1, 23, 0, 0);
  panel().Activate();
  panel().Set(panel().archiverSection);
  H().StepSeconds(1);
  PlantArchiver& room = *PlantArchiver::Instance();
  room.Archivate(PlantOf(*a));
  H().StepSeconds(1);
  EXPECT_EQ(a->floor, -1);
  EXPECT_EQ(a->level, 23);
  EXPECT_EQ(a->plant, nullptr);
  EXPECT_EQ(room.archivedPlantsCounter, 1);
  EXPECT_EQ(H().Label("Storage.Row0.Level"), QStringLiteral("等级 23/50"));
  // Marks the end of the events so far, so the loop at the end looks only at those sent while
  // placing from storage.
  const size_t before = H().platform.analytics.events.size();
  ASSERT_TRUE(H().Tap("Storage.Row0.Place"));
  H().StepSeconds(1);
  ASSERT_TRUE(H().Tap("FloorPlace.1.0"));
  H().StepSeconds(1);
  EXPECT_EQ(a->floor, 1);
  EXPECT_EQ(a->level, 23);
  EXPECT_EQ(room.archivedPlantsCounter, 0);
  for (size_t i = before; i < H().platform.analytics.events.size(); ++i)
    EXPECT_NE(H().platform.analytics.events[i].name, "PlantPlanted");
}

TEST_F(CustomizationTest, AWaitingItemTakesAPressedOnesPlace) {
  auto a = PutPlant(1, 3, 0, 0);
  auto b = PutPlant(2, 3, 0, 1);
  panel().Activate();
  H().Step();
  PlantArchiver::Instance()->Archivate(PlantOf(*b));
  H().StepSeconds(1);
  // With b waiting to be placed, pressing a does not lift it. BeginDrag alone sends a to storage
  // and gives its place to b, so no Drag or EndDrag follows.
  base().itemToPlace() = b;
  base().ShowPlaceHolders();
  mover().BeginDrag(dynamic_cast<FloorPlaceItem*>(PlantOf(*a)), WorldSpace::WorldOf(base().PlaceAt(0, 0)));
  H().StepSeconds(1);
  EXPECT_EQ(a->floor, -1);
  EXPECT_EQ((PlaceRef{b->floor, b->place}), (PlaceRef{0, 0}));
}

}  // namespace
}  // namespace verdelle
