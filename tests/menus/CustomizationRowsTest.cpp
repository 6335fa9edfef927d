// The customisation rows: the current entry (entry 0 for an index out of
// range), row colours, the tabs by level, swatch marks and the planters
// section's first plant.
#include <gtest/gtest.h>

#include "garden/PlantInfo.h"
#include "menus/CustomizationRows.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

using Look = CustomizationRows::Look;

// Checks the row rules with plain numbers, and the planters section's choice of plant on a real
// world. Shown turns a stored index into the entry to draw, and RowLook has to agree with it, so
// that the entry drawn is also the one marked as current. The swatch functions apply a similar
// fallback, each with its own first valid number.
TEST(CustomizationRows, StoredIndexOutOfRangeIsDrawnAndMarkedAsEntryZero) {
  struct Case {
    // With four entries 3 is the last valid index and 4 already falls back to 0. An empty list
    // gives 0 as well.
    int32_t stored, count, shown;
  } cases[] = {{2, 4, 2}, {3, 4, 3}, {4, 4, 0}, {-1, 4, 0}, {99, 2, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CustomizationRows::Shown(c.stored, c.count), c.shown) << c.stored;
    EXPECT_EQ(CustomizationRows::RowLook(c.shown, c.stored, c.count, std::nullopt), Look::Current) << c.stored;
  }
  EXPECT_EQ(CustomizationRows::PatternSwatch(7, 4), 0);
  EXPECT_EQ(CustomizationRows::PatternSwatch(3, 4), 3);
  // Colour swatches count from 1: 16 of 16 is valid, while 0 and 17 both fall back to 1. Patterns
  // count from 0.
  EXPECT_EQ(CustomizationRows::ColorSwatch(0, 16), 1);
  EXPECT_EQ(CustomizationRows::ColorSwatch(17, 16), 1);
  EXPECT_EQ(CustomizationRows::ColorSwatch(16, 16), 16);
}

TEST(CustomizationRows, OtherRowsAreColouredByTheOwnedList) {
  const std::optional<std::vector<int32_t>> owned = std::vector<int32_t>{1, 3};
  EXPECT_EQ(CustomizationRows::RowLook(1, 0, 4, owned), Look::Owned);
  EXPECT_EQ(CustomizationRows::RowLook(2, 0, 4, owned), Look::NotOwned);
  // Row 3 is both owned and stored; being current wins. Without a list, as below, a row that is
  // not current counts as not owned.
  EXPECT_EQ(CustomizationRows::RowLook(3, 3, 4, owned), Look::Current);
  EXPECT_EQ(CustomizationRows::RowLook(1, 0, 4, std::nullopt), Look::NotOwned);
}

TEST(CustomizationRows, StyleTabsNeedTheUnlockLevel) {
  EXPECT_FALSE(CustomizationRows::StyleTabsShown(9, 10));
  EXPECT_TRUE(CustomizationRows::StyleTabsShown(10, 10));
}

class PlanterPlantTest : public NewGameFixture {};

TEST_F(PlanterPlantTest, FirstPlacedCopyOfTheLastKindThatHasOne) {
  GameData_World& w = world0();
  w.plants.emplace();
  EXPECT_EQ(CustomizationRows::PlanterPlant(w), nullptr);
  auto place = [&](int32_t kind, int32_t floor, bool planted) {
    auto p = AddPlant(w, kind, 1);
    p->floor = floor;
    p->planted = planted;
    return p;
  };
  // Kind 4 has a placed copy too, but kind 2 was added after it: the order of adding decides, not
  // the kind's number. Kind 9 comes last and is passed over because its seed is not planted.
  place(4, 0, true);
  place(2, -1, true);  // stored
  auto second = place(2, 1, true);
  place(2, 0, true);   // a later copy of the same kind
  place(9, 0, false);  // a seed not placed
  EXPECT_EQ(CustomizationRows::PlanterPlant(w), second);
}

}  // namespace
}  // namespace verdelle
