// The storage room's rules: which records it lists and in which order,
// storing, and moving a dragged item onto another place (a swap when taken).
#include <gtest/gtest.h>

#include "garden/DecorationInfo.h"
#include "garden/PlantInfo.h"
#include "garden/StorageRoom.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

class StorageRoomTest : public NewGameFixture {
 protected:
  StorageRoomTest() {
    world0().plants.emplace();  // no seed of the new player
    column.Reload(&world0(), 0);
  }
  std::shared_ptr<PlantData> Plant(int32_t kind, int32_t floor, int32_t place, bool planted = true) {
    auto p = AddPlant(world0(), kind, 1);
    p->floor = floor;
    p->place = place;
    p->planted = planted;
    p->info = &info;
    return p;
  }
  std::shared_ptr<DecorationData> Decoration(int32_t index, int32_t floor, int32_t place) {
    auto d = std::make_shared<DecorationData>();
    d->index = index;
    d->floor = floor;
    d->place = place;
    d->planted = true;
    d->info = &decoInfo;
    world0().AddDecorationData(d);
    return d;
  }
  PlantInfo info;
  DecorationInfo decoInfo;
  FloorColumn column;
};

TEST_F(StorageRoomTest, ListsStoredPlantsInMapOrderThenDecorations) {
  auto decoStored = Decoration(4, -1, -1);
  auto b1 = Plant(7, -1, -1);
  auto a = Plant(2, -1, -1);
  auto b2 = Plant(7, -1, -1);
  Plant(3, 0, 0);                     // standing
  Plant(5, 0, 0, /*planted=*/false);  // a seed bought, never placed
  auto unknown = Plant(6, -1, -1);
  unknown->info = nullptr;  // no catalogue entry: no row, left as it is
  Decoration(8, 0, 1);
  column.LoadRecords(FloorColumn::HasCatalogueEntry);

  const auto rows = StorageRoom::Rows(world0(), &column);
  const std::vector<FloorPlaceItemData> want{b1, b2, a, decoStored};
  EXPECT_EQ(rows, want);
  EXPECT_EQ(StorageRoom::Count(world0(), &column, /*withDecorations=*/false), 3);
  EXPECT_EQ(unknown->floor, -1);
}

TEST_F(StorageRoomTest, APlantedRecordTheColumnCouldNotPutUpIsListedWithItsNumbers) {
  auto standing = Plant(1, 1, 2);
  auto taken = Plant(2, 1, 2);    // the same place as `standing`
  auto forSale = Plant(3, 2, 0);  // on the floor for sale
  column.LoadRecords(FloorColumn::HasCatalogueEntry);
  const auto rows = StorageRoom::Rows(world0(), &column);
  const std::vector<FloorPlaceItemData> want{taken, forSale};
  EXPECT_EQ(rows, want);
  EXPECT_EQ(taken->floor, 1);
  EXPECT_EQ(forSale->floor, 2);
  // Placed from the list like a stored one; the protocol says it was lost.
  column.itemToPlace = taken;
  EXPECT_EQ(column.Place({0, 3}).kind, FloorColumn::PlaceKind::Replaced);
  EXPECT_EQ(StorageRoom::Count(world0(), &column), 1);
}

TEST_F(StorageRoomTest, StoringFreesThePlaceKeepsTheLevelAndEndsThePower) {
  auto plant = Plant(1, 0, 3);
  plant->level = 17;
  auto six = Decoration(6, 1, 0);
  column.LoadRecords(FloorColumn::HasCatalogueEntry);
  ASSERT_TRUE(world0().HasPower(6));

  StorageRoom::Store(column, plant);
  StorageRoom::Store(column, six);
  EXPECT_TRUE(column.IsFreePlace({0, 3}));
  EXPECT_TRUE(column.IsFreePlace({1, 0}));
  EXPECT_EQ(plant->floor, -1);
  EXPECT_EQ(plant->place, -1);
  EXPECT_EQ(plant->level, 17);
  EXPECT_TRUE(plant->planted);
  EXPECT_FALSE(world0().HasPower(6));
  EXPECT_EQ(StorageRoom::Count(world0(), &column), 2);

  // Back on a place: from storage, and the power is on again.
  column.itemToPlace = six;
  EXPECT_EQ(column.Place({0, 0}).kind, FloorColumn::PlaceKind::FromStorage);
  EXPECT_TRUE(world0().HasPower(6));
  EXPECT_EQ(StorageRoom::Count(world0(), &column), 1);
}

TEST_F(StorageRoomTest, SwitchSwapsTwoItemsOrMovesOntoAFreePlace) {
  auto a = Plant(1, 0, 0);
  auto b = Plant(2, 1, 3);
  auto deco = Decoration(3, 0, 2);
  column.LoadRecords(FloorColumn::HasCatalogueEntry);
  auto waiting = Plant(9, 0, 0, /*planted=*/false);
  column.itemToPlace = waiting;

  ASSERT_TRUE(StorageRoom::Switch(column, {0, 0}, {1, 3}));
  EXPECT_EQ((PlaceRef{a->floor, a->place}), (PlaceRef{1, 3}));
  EXPECT_EQ((PlaceRef{b->floor, b->place}), (PlaceRef{0, 0}));
  EXPECT_EQ(column.Find(a), (PlaceRef{1, 3}));
  EXPECT_EQ(column.Find(b), (PlaceRef{0, 0}));
  EXPECT_TRUE(a->planted);
  EXPECT_TRUE(b->planted);
  EXPECT_EQ(column.itemToPlace, FloorPlaceItemData(waiting));  // still waits

  ASSERT_TRUE(StorageRoom::Switch(column, {0, 2}, {0, 1}));  // a decoration onto a free place
  EXPECT_EQ(deco->place, 1);
  EXPECT_TRUE(column.IsFreePlace({0, 2}));

  EXPECT_FALSE(StorageRoom::Switch(column, {0, 1}, {2, 0}));  // the floor for sale
  EXPECT_FALSE(StorageRoom::Switch(column, {0, 2}, {0, 3}));  // nothing there any more
  EXPECT_FALSE(StorageRoom::Switch(column, {0, 1}, {0, 1}));
  EXPECT_EQ(deco->place, 1);
}

}  // namespace
}  // namespace verdelle
