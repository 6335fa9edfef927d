// Customisation through a restart: every choice made in the panel, a placed
// decoration, a swap and a stored plant come back as they were.
#include "garden/scene/GardenSceneFixture.h"

#include "app/Game.h"
#include "platform/qt/AppLifecycle.h"

#include "garden/scene/Background.h"
#include "garden/scene/FloorPlace.h"
#include "garden/scene/PlantArchiver.h"
#include "garden/scene/PlantMover.h"
#include "garden/scene/WorldSpace.h"
#include "menus/scene/ArchiverListSection.h"
#include "menus/scene/DecorationButton.h"
#include "menus/scene/DecorationListSection.h"
#include "menus/scene/List.h"
#include "menus/scene/ListCustomization.h"
#include "menus/scene/PlantersListSection.h"
#include "menus/scene/StyleListSection.h"

namespace verdelle {
namespace {

// Makes each change through the live panel, plant mover and storage room, shuts the game down,
// builds a second one from the saved contents and checks the same values there. The steps before
// the shutdown confirm each choice first, so a failure after it points at saving or loading. The
// accessors look up their singletons on each call, which keeps them usable once the harness has
// been replaced.
class CustomizationEndToEndTest : public GardenSceneTest {
 protected:
  static ListCustomization& panel() { return *ListCustomization::Instance(); }
  static PlantMover& mover() { return *PlantMover::Instance(); }
  // Null unless the world holds exactly one plant of the kind, so a plant lost or doubled by
  // loading fails the ASSERT on a2, b2 and c2 before anything is dereferenced.
  static std::shared_ptr<PlantData> OnlyOf(int32_t kind) {
    const auto* list = world().plants->get(kind);
    if (!list || !*list || (*list)->size() != 1) return nullptr;
    return (**list)[0];
  }
  static QPointF At(int floor, int place) { return WorldSpace::WorldOf(FloorBase::Instance()->PlaceAt(floor, place)); }
};

TEST_F(CustomizationEndToEndTest, EveryChoiceIsAsItWasAfterARestart) {
  data().level = 12;
  config().Decoration_Enable = true;
  config().Decoration_Lvl_Unlock = 0;
  auto a = PutPlant(1, 3, 0, 0);
  auto b = PutPlant(2, 7, 0, 1);
  auto c = PutPlant(3, 23, 1, 0);
  H().Step();

  panel().Activate();
  panel().Set(panel().backgroundsSection);
  H().StepSeconds(1);
  ASSERT_TRUE(H().Tap("Customization.Backgrounds.Row2.Use"));
  panel().Set(panel().shelvesSection);
  H().StepSeconds(1);
  ASSERT_TRUE(H().Tap("Customization.Shelves.Row1.Use"));
  panel().Set(panel().plantersSection);
  H().StepSeconds(1);
  // Three plants stand in the garden, so the section is pointed at a by hand; the colour and
  // pattern checks below depend on it.
  panel().plantersSection->SetData(*a);
  ASSERT_EQ(panel().plantersSection->data, a);
  ASSERT_TRUE(H().Tap("Planters.Colors.Toggle"));
  H().StepSeconds(0.6);
  ASSERT_TRUE(H().Tap("Planters.Color4"));
  ASSERT_TRUE(H().Tap("Planters.Patterns.Toggle"));
  H().StepSeconds(0.6);
  ASSERT_TRUE(H().Tap("Planters.Pattern2"));
  ASSERT_EQ(a->planterColor, 5);
  ASSERT_EQ(a->pattern, 2);

  // Swap the two plants of floor 0, then store the third.
  mover().BeginDrag(dynamic_cast<FloorPlaceItem*>(PlantOf(*a)), At(0, 0));
  // The offset puts the pointer 0.3 world units above place 1, still near enough to hover it, so a
  // lands there and b moves to place 0.
  mover().Drag(mover().draggingItem, At(0, 1) + QPointF(0, 0.3));
  mover().EndDrag(mover().draggingItem);
  H().StepSeconds(1);
  ASSERT_EQ((PlaceRef{a->floor, a->place}), (PlaceRef{0, 1}));
  ASSERT_EQ((PlaceRef{b->floor, b->place}), (PlaceRef{0, 0}));
  panel().Set(panel().archiverSection);
  H().StepSeconds(1);
  PlantArchiver::Instance()->Archivate(PlantOf(*c));
  H().StepSeconds(1);
  ASSERT_EQ(c->floor, -1);
  panel().Deactivate();
  H().StepSeconds(1);

  // Decoration 6 lowers the price of the next floor as soon as it is taken.
  const double priceBefore = base().column().ForSalePrice();
  List* list = List::Instance();
  list->CheckButtonsAvailable();
  list->Set(list->decorations);
  H().StepSeconds(1);
  auto* tab = static_cast<DecorationListSection*>(list->decorations);
  ASSERT_GT(tab->rows().size(), 6u);
  tab->rows()[6]->Buy();
  H().StepSeconds(1);
  ASSERT_TRUE(H().Tap("FloorPlace.0.3"));
  H().StepSeconds(1);
  // Kept as a plain number, so it can be compared with the price the rebuilt column works out.
  const double priceAfter = base().column().ForSalePrice();
  EXPECT_LT(priceAfter, priceBefore);

  // Quit comes before the store is copied, so whatever is saved on quitting is in the copy. The
  // clock is read as well, so the second game starts at the moment the first one ended.
  H().game().lifecycle().Quit();
  const auto stored = H().StoreContents();
  const DateTime now = H().device.clock.UtcNow();
  a.reset();
  b.reset();
  c.reset();
  // The old harness must go before the new one is made: assigning the make_unique result directly
  // would build the second game while the first still existed.
  h.reset();
  GameHarness::Options o;
  o.store = stored;
  o.utcNow = now;
  h = std::make_unique<GameHarness>(o);
  H().Step(3);
  config().FTUE_Enable = false;
  H().Step();

  EXPECT_EQ(world().background, 2);
  EXPECT_EQ(Background::Instance()->current, 2);
  EXPECT_EQ(world().shelf, 1);
  auto a2 = OnlyOf(1), b2 = OnlyOf(2), c2 = OnlyOf(3);
  ASSERT_TRUE(a2 && b2 && c2);
  EXPECT_EQ((PlaceRef{a2->floor, a2->place}), (PlaceRef{0, 1}));
  EXPECT_EQ(a2->planterColor, 5);
  EXPECT_EQ(a2->pattern, 2);
  EXPECT_EQ((PlaceRef{b2->floor, b2->place}), (PlaceRef{0, 0}));
  // The place and the plant must name each other again, beyond the data holding the right numbers.
  EXPECT_EQ(base().PlaceAt(0, 1)->item, PlantOf(*a2));
  EXPECT_EQ(base().PlaceAt(0, 0)->item, PlantOf(*b2));
  EXPECT_EQ(c2->floor, -1);
  EXPECT_EQ(c2->plant, nullptr);
  ASSERT_TRUE(world().decorations->get(6));
  const auto six = *world().decorations->get(6);
  EXPECT_EQ((PlaceRef{six->floor, six->place}), (PlaceRef{0, 3}));
  // Owning the decoration is not enough; its power must also count again, which the equal floor
  // price confirms.
  EXPECT_TRUE(world().HasPower(6));
  EXPECT_DOUBLE_EQ(base().column().ForSalePrice(), priceAfter);

  // The stored plant is listed with its level and placed again.
  data().level = 12;
  panel().Activate();
  panel().Set(panel().archiverSection);
  H().StepSeconds(1);
  EXPECT_EQ(PlantArchiver::Instance()->archivedPlantsCounter, 1);
  EXPECT_EQ(H().Label("Storage.Row0.Level"), QStringLiteral("等级 23/50"));
  ASSERT_TRUE(H().Tap("Storage.Row0.Place"));
  H().StepSeconds(1);
  ASSERT_TRUE(H().Tap("FloorPlace.1.0"));
  H().StepSeconds(1);
  EXPECT_EQ((PlaceRef{c2->floor, c2->place}), (PlaceRef{1, 0}));
  EXPECT_EQ(c2->level, 23);
  EXPECT_NE(c2->plant, nullptr);
}

}  // namespace
}  // namespace verdelle
