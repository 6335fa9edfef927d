// The video counters of backgrounds, shelves, decorations and planter swatches.
#include <gtest/gtest.h>

#include <functional>

#include "core/GameData.h"
#include "garden/AdCountEntries.h"
#include "garden/BackgroundInfo.h"
#include "garden/DecorationInfo.h"
#include "garden/PlanterSwatch.h"
#include "garden/ShelfInfo.h"

namespace verdelle {
namespace {

// Looks up one counter for each kind of entry, all in a single game document. The first lookup
// creates the counter with the entry's price as its need and stores it under prefix plus index.
// The second lookup must return the same object with its changed values untouched.
TEST(AdCountEntriesTest, EachEntryCountsUnderItsPrefixAndIndex) {
  BackgroundInfo background;
  background.index = 3, background.price = 2;
  ShelfInfo shelf;
  shelf.index = 1, shelf.price = 4;
  DecorationInfo decoration;
  decoration.index = 12, decoration.price = 3;
  const PlanterColorSwatch color{5, 2};
  const PlanterPatternSwatch pattern{0, 1};
  struct Case {
    std::function<std::shared_ptr<GameData_AdCount>(GameData&)> get;
    const char* key;
    int32_t countNeed;
  } cases[] = {
      {[&](GameData& d) { return AdCountEntries::Of(d, background); }, "background3", 2},
      {[&](GameData& d) { return AdCountEntries::Of(d, shelf); }, "shelf1", 4},
      {[&](GameData& d) { return AdCountEntries::Of(d, decoration); }, "decoration12", 3},
      {[&](GameData& d) { return AdCountEntries::Of(d, color); }, "PlantersColor5", 2},
      {[&](GameData& d) { return AdCountEntries::Of(d, pattern); }, "PlantersPattern0", 1},
  };
  GameData d;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto counter = c.get(d);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->countNeed, c.countNeed);
    EXPECT_EQ(counter->gotCount, 0);
    ASSERT_TRUE(d.adCounts->contains(c.key));
    // Compares pointers: Of must hand out the stored object, not a copy, or counts written through
    // it would never reach the document.
    EXPECT_EQ(*d.adCounts->get(c.key), counter);
    // A stored counter keeps its own need whatever the entry's price is now.
    counter->countNeed = 9;
    counter->gotCount = 1;
    EXPECT_EQ(c.get(d), counter);
    EXPECT_EQ(counter->countNeed, 9);
  }
  // Ten lookups leave five counters, so no two kinds share a key and the repeated lookups added
  // nothing.
  EXPECT_EQ(d.adCounts->size(), 5u);
}

}  // namespace
}  // namespace verdelle
