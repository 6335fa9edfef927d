// The shelf column: open, for-sale and deep-locked floors, buying a floor,
// putting saved records up, and the placing protocol.
#include <gtest/gtest.h>

#include "garden/DecorationInfo.h"
#include "garden/FloorColumn.h"
#include "garden/PlantInfo.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

// Drives a column of floors built over a world's record: Reload sets up the floors, LoadRecords
// puts saved items on them, Buy opens the next floor, and Place puts down whatever itemToPlace
// holds. The world's records and the column are separate, so adding a record to the world does not
// occupy a place until it is loaded or placed. Tests therefore change the records first and then
// call the column. The helpers build such records and fill whole floors.
class FloorColumnTest : public NewGameFixture {
 protected:
  FloorColumnTest() { column.Reload(&world0(), 0); }

  std::vector<FloorState> States() const {
    std::vector<FloorState> s;
    for (const auto& f : column.floors()) s.push_back(f.state);
    return s;
  }
  // Adds the record to the world only; the column does not know it yet. The info pointer refers to
  // the fixture's own member, which must outlive the record's use, and gives the record the
  // catalogue entry that loading asks for.
  std::shared_ptr<PlantData> Record(int32_t index, int32_t floor, int32_t place, bool planted = true) {
    auto p = AddPlant(world0(), index, 1);
    p->floor = floor;
    p->place = place;
    p->planted = planted;
    p->info = &info;
    return p;
  }
  // Needs an open floor with all places free. The indices stay distinct across floors, as floor 1,
  // place 2 gives 112. A failed ASSERT leaves only this helper, and the calling test goes on.
  void Fill(int32_t floor) {
    for (int32_t p = 0; p < column.placesPerFloor(); ++p) {
      column.itemToPlace = Record(100 + floor * 10 + p, 0, 0, false);
      ASSERT_EQ(column.Place({floor, p}).kind, FloorColumn::PlaceKind::New);
    }
  }

  PlantInfo info;
  FloorColumn column;
};

using S = FloorState;
using Buy = FloorColumn::BuyOutcome;
using Kind = FloorColumn::PlaceKind;

TEST_F(FloorColumnTest, NewWorldHasTwoOpenFloorsOneForSaleAndTwoDeepLocked) {
  // The new world counts 3 floors: two open and the one for sale. Two deep-locked floors are shown
  // above them, which makes five.
  EXPECT_EQ(States(), (std::vector<S>{S::Open, S::Open, S::ForSale, S::DeepLocked, S::DeepLocked}));
  EXPECT_EQ(column.ForSaleIndex(), 2);
  EXPECT_EQ(column.ForSalePrice(), 40000);
  EXPECT_EQ(column.ForSaleLevelRequirement(), 20);
  for (const auto& f : column.floors()) EXPECT_EQ(f.places.size(), size_t(FloorTemplate::kPlacesPerFloor));
}

TEST_F(FloorColumnTest, BuyingChecksLevelThenOxygenAndChangesNothingOnRefusal) {
  data().level = 19;
  // Far more than the price, so only the level can be the reason for this refusal.
  island().bubbles = 1e9;
  EXPECT_EQ(column.Buy(data()), Buy::NotEnoughLevel);
  data().level = 20;
  // One hundredth below the price of 40000: the comparison must not round.
  island().bubbles = 39999.99;
  EXPECT_EQ(column.Buy(data()), Buy::NotEnoughOxygen);
  data().level = 1;
  EXPECT_EQ(column.Buy(data()), Buy::NotEnoughLevel);  // level is told first
  EXPECT_EQ(world0().floors, 3);
  EXPECT_EQ(island().bubbles, 39999.99);
  EXPECT_EQ(column.floors().size(), 5u);
}

TEST_F(FloorColumnTest, BuyingFloorTwoPutsFloorThreeOnSaleAndBuildsFloorFive) {
  data().level = 20;
  island().bubbles = 50000;
  int spent = 0;
  auto sub = Main::OnBubblesSpent.Subscribe([&] { ++spent; });
  ASSERT_EQ(column.Buy(data()), Buy::Bought);
  // One purchase announces the spending once, however many steps it takes inside.
  EXPECT_EQ(spent, 1);
  EXPECT_EQ(island().bubbles, 10000);
  EXPECT_EQ(world0().floors, 4);
  EXPECT_EQ(States(), (std::vector<S>{S::Open, S::Open, S::Open, S::ForSale, S::DeepLocked, S::DeepLocked}));
  EXPECT_EQ(column.ForSalePrice(), 202500);
  EXPECT_EQ(column.ForSaleLevelRequirement(), 40);
  // The bought floor takes items; the rebuilt column agrees with the record.
  EXPECT_TRUE(column.IsFreePlace({2, 0}));
  FloorColumn again;
  again.Reload(&world0(), 0);
  EXPECT_EQ(again.floors().size(), 6u);
  EXPECT_EQ(again.ForSaleIndex(), 3);
}

TEST_F(FloorColumnTest, PricesOfLaterWorlds) {
  struct Case {
    int32_t world;
    double price;
    int32_t level;
  } cases[] = {{1, 6002500, 140}, {2, 51840000, 260}};
  for (const auto& c : cases) {
    GameData_World& w = AddWorld(c.world);
    column.Reload(&w, c.world);
    // Both cases ask for floor 2 of a world just added, so the difference in price comes from the
    // world alone.
    EXPECT_EQ(column.ForSalePrice(), c.price) << c.world;
    EXPECT_EQ(column.ForSaleLevelRequirement(), c.level) << c.world;
  }
}

TEST_F(FloorColumnTest, PowerSixDiscountFollowsTheDecorationAsItComesAndGoes) {
  auto six = std::make_shared<DecorationData>();
  six->index = 6;
  world0().AddDecorationData(six);  // bought, not yet placed: floor 0 counts
  // The factor is single precision widened to double, giving about 37999.9995 and not 38000; an
  // exact comparison needs the same cast.
  EXPECT_EQ(column.ForSalePrice(), 40000 * static_cast<double>(0.95f));
  PlaceDecoration(world0(), 14);
  EXPECT_EQ(column.ForSalePrice(), 40000 * static_cast<double>(0.945f));
  six->floor = -1;  // stored: the discount ends at once
  EXPECT_EQ(column.ForSalePrice(), 40000);
  // What the purchase charges is what the label shows.
  six->floor = 0;
  data().level = 20;
  // Enough for the price with both decorations, about 37799.9997, but not for the 37999.9995 that
  // decoration 6 alone would give. The purchase thus succeeds only if the strengthened discount is
  // charged.
  island().bubbles = 37800;
  ASSERT_EQ(column.Buy(data()), Buy::Bought);
  EXPECT_DOUBLE_EQ(island().bubbles, 37800 - 40000 * static_cast<double>(0.945f));
}

TEST_F(FloorColumnTest, SavedRecordsGoUpOnlyOnFreeOpenPlacesWithACatalogueEntry) {
  auto ok = Record(1, 1, 2);
  auto seed = Record(2, 0, 0, /*planted=*/false);
  auto stored = Record(3, -1, -1);
  auto lockedFloor = Record(4, 2, 0);
  // Places count from 0, so this is one past the last place of the floor.
  auto outside = Record(5, 0, FloorTemplate::kPlacesPerFloor);
  auto tooHigh = Record(6, 9, 0);
  auto unknownKind = Record(7, 0, 1);
  unknownKind->info = nullptr;
  // Added after `ok`, so the place is already occupied when this record's turn comes: the first
  // record keeps it.
  auto taken = Record(8, 1, 2);  // same place as `ok`
  auto deco = std::make_shared<DecorationData>();
  deco->index = 3;
  deco->floor = 0;
  deco->place = 3;
  deco->planted = true;
  DecorationInfo decoInfo;
  deco->info = &decoInfo;
  world0().AddDecorationData(deco);

  // Seven of the nine records fail for different reasons: not planted, in storage, floor not open,
  // place or floor out of range, no catalogue entry, place taken.
  const auto up = column.LoadRecords(FloorColumn::HasCatalogueEntry);
  ASSERT_EQ(up.size(), 2u);
  EXPECT_EQ(up[0], FloorPlaceItemData(ok));
  EXPECT_EQ(up[1], FloorPlaceItemData(deco));
  EXPECT_EQ(column.Find(ok), (PlaceRef{1, 2}));
  EXPECT_FALSE(column.Find(taken));
  // Records not put up keep what the save says.
  EXPECT_EQ(taken->floor, 1);
  EXPECT_EQ(lockedFloor->floor, 2);
  EXPECT_EQ(unknownKind->place, 1);
  // The record without a catalogue entry names this place but must not block it.
  EXPECT_TRUE(column.IsFreePlace({0, 1}));
}

TEST_F(FloorColumnTest, PlacingANewRecordPlantsIt) {
  auto seed = Record(0, 0, 0, false);
  column.itemToPlace = seed;
  EXPECT_EQ(column.Place({2, 0}).kind, Kind::Refused);  // the floor for sale takes nothing
  EXPECT_EQ(column.Place({0, 9}).kind, Kind::Refused);
  // The two refusals left the seed waiting, so it can be placed here without being set again.
  const auto out = column.Place({1, 3});
  EXPECT_EQ(out.kind, Kind::New);
  EXPECT_EQ(out.item, FloorPlaceItemData(seed));
  EXPECT_TRUE(seed->planted);
  EXPECT_EQ(seed->floor, 1);
  EXPECT_EQ(seed->place, 3);
  EXPECT_FALSE(column.itemToPlace);
  EXPECT_EQ(column.Place({0, 0}).kind, Kind::Refused);  // nothing waits any more
  column.itemToPlace = Record(1, 0, 0, false);
  EXPECT_EQ(column.Place({1, 3}).kind, Kind::Refused);  // taken
}

TEST_F(FloorColumnTest, PlacingAPlantedRecordTellsWhereItCameFrom) {
  auto fromStorage = Record(0, -1, -1);
  // Floor -1 marks a planted record as stored, which sets it apart from both a new one and a moved
  // one.
  column.itemToPlace = fromStorage;
  EXPECT_EQ(column.Place({0, 0}).kind, Kind::FromStorage);

  auto standing = Record(1, 0, 1);
  // Puts `standing` up at {0, 1}, so that the next Place has a place to vacate.
  column.LoadRecords(FloorColumn::HasCatalogueEntry);
  column.itemToPlace = standing;
  const auto moved = column.Place({1, 0});
  EXPECT_EQ(moved.kind, Kind::Moved);
  EXPECT_EQ(moved.freed, (PlaceRef{0, 1}));
  EXPECT_TRUE(column.IsFreePlace({0, 1}));
  EXPECT_EQ(column.Find(standing), (PlaceRef{1, 0}));

  auto lost = Record(2, 2, 3);  // planted, but its place is on the floor for sale
  column.itemToPlace = lost;
  EXPECT_EQ(column.Place({1, 1}).kind, Kind::Replaced);
}

TEST_F(FloorColumnTest, ReplacingAPlacedDecorationIsAMove) {
  auto deco = std::make_shared<DecorationData>();
  deco->index = 6;
  DecorationInfo decoInfo;
  deco->info = &decoInfo;
  world0().AddDecorationData(deco);  // taken: floor 0, place 0, not planted
  column.itemToPlace = deco;
  // The record already says floor 0, place 0, but it is not planted, so this counts as new and
  // frees nothing.
  ASSERT_EQ(column.Place({0, 2}).kind, Kind::New);
  column.itemToPlace = deco;  // the tab hands the same record over again
  const auto again = column.Place({1, 3});
  EXPECT_EQ(again.kind, Kind::Moved);
  EXPECT_EQ(again.freed, (PlaceRef{0, 2}));
  EXPECT_TRUE(column.IsFreePlace({0, 2}));
  EXPECT_EQ(column.Find(deco), (PlaceRef{1, 3}));
  EXPECT_EQ(deco->floor, 1);
  EXPECT_EQ(deco->place, 3);
}

TEST_F(FloorColumnTest, IdlePlacesAreFreePlacesOfOpenFloors) {
  EXPECT_TRUE(column.HaveIdelPlaceHolders());
  // Floor 0 is full now, but floor 1 still has all its places.
  Fill(0);
  EXPECT_TRUE(column.HaveIdelPlaceHolders());
  Fill(1);
  EXPECT_FALSE(column.HaveIdelPlaceHolders());  // the floor for sale does not count
  ASSERT_TRUE(column.Remove(*column.ItemAt({1, 2})));
  EXPECT_TRUE(column.HaveIdelPlaceHolders());
}

TEST_F(FloorColumnTest, BeginningToPlaceChoosesTheItemAndTellsWhetherItFits) {
  auto seed = Record(0, 0, 0, false);
  EXPECT_EQ(column.BeginPlacing(seed), PlacingStart::MarkersShown);
  EXPECT_EQ(column.itemToPlace, FloorPlaceItemData(seed));
  Fill(0);
  Fill(1);
  // Without room the item stays chosen, so a place bought next takes it.
  auto late = Record(1, 0, 0, false);
  EXPECT_EQ(column.BeginPlacing(late), PlacingStart::NoFreePlace);
  EXPECT_EQ(column.itemToPlace, FloorPlaceItemData(late));
  ASSERT_TRUE(column.Remove(*column.ItemAt({1, 2})));
  EXPECT_EQ(column.BeginPlacing(late), PlacingStart::MarkersShown);
  // No item is set here: BeginPlacing has already chosen `late`.
  EXPECT_EQ(column.Place({1, 2}).kind, Kind::New);
}

TEST_F(FloorColumnTest, GuidePlaceIsOnTheTopOpenFloorFromTheMiddleOut) {
  // Four places: 1, 2, 0, 3.
  const std::vector<PlaceRef> expected = {{1, 1}, {1, 2}, {1, 0}, {1, 3}, {0, 1}, {0, 2}, {0, 0}, {0, 3}};
  for (const PlaceRef& want : expected) {
    const auto got = column.GetPlaceHolderForGuide();
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, want);
    // Filling the suggested place is what makes the next call suggest another one. The index is
    // unique for each place, such as 211 for {1, 1}.
    column.itemToPlace = Record(200 + want.floor * 10 + want.place, 0, 0, false);
    column.Place(*got);
  }
  EXPECT_FALSE(column.GetPlaceHolderForGuide());
}

// The expected orders start at places / 2 - 1 in whole numbers, then alternate right and left, and
// finish on whichever side is left: 6 places start at 2, then 3, 1, 4, 0, 5. With a single place
// the start would be -1, and no place is suggested although place 0 is free.
TEST(FloorColumnGuide, OddAndTinyFloors) {
  struct Case {
    int32_t places;
    std::vector<int32_t> order;
  } cases[] = {{5, {1, 2, 0, 3, 4}}, {6, {2, 3, 1, 4, 0, 5}}, {2, {0, 1}}, {1, {}}};
  for (const auto& c : cases) {
    GameData_World world;
    world.floors = 2;  // one open floor
    FloorColumn column(c.places);
    column.Reload(&world, 0);
    std::vector<int32_t> order;
    // Ends when no place is suggested, so each round has to fill the place it was given or the
    // loop would not stop.
    while (auto at = column.GetPlaceHolderForGuide()) {
      order.push_back(at->place);
      // Never added to the world's records; Place accepts it all the same.
      auto p = std::make_shared<PlantData>();
      column.itemToPlace = p;
      column.Place(*at);
    }
    EXPECT_EQ(order, c.order) << c.places;
  }
}

}  // namespace
}  // namespace verdelle
