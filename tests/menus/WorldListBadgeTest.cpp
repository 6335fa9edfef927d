// The world-map button of the bottom panel: shown from level 20 with the map
// switched on, its newly-available marker, and the marker for a world to buy
// or kinds to buy in another world.
#include "menus/WorldListBadge.h"

#include <gtest/gtest.h>

#include "garden/WorldEntry.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

using Markers = WorldListBadge::Markers;

// Feeds levels, owned worlds and oxygen to three checks that work out the button's markers.
// CheckLevelUp handles the button appearing, CheckLinesAvailable looks for kinds to buy in other
// worlds, and Check combines that answer with the price of the next world. They share one result:
// a pair of flags of which at most one is lit here, or nullopt, which is distinct from both flags
// being off.
class WorldListBadgeTest : public NewGameFixture {};

// wasHidden is both input and output: it comes back true when the button is hidden and false when
// it is shown. The newly-available marker needs the change from hidden to shown, so starting at
// level 20 with wasHidden false lights nothing.
TEST_F(WorldListBadgeTest, LevelCheckTable) {
  const struct Case {
    const char* what;
    bool mapOn, ftue, wasHidden;
    int32_t level;
    bool shown;
    std::optional<Markers> markers;
    bool wasHiddenAfter;
  } cases[] = {
      {"map off", false, false, true, 50, false, std::nullopt, true},
      {"level 19", true, false, false, 19, false, std::nullopt, true},
      {"level 20, reached in play", true, false, true, 20, true, Markers{true, false}, false},
      {"level 20, coloured marker", true, true, true, 20, true, Markers{false, true}, false},
      {"started at level 20", true, false, false, 20, true, Markers{false, false}, false},
  };
  for (const Case& c : cases) {
    // Each row gets a new game, so no level or world carries over from the row before.
    StartNewGame();
    data().level = c.level;
    bool wasHidden = c.wasHidden;
    const auto r = WorldListBadge::CheckLevelUp(data(), c.mapOn, c.ftue, wasHidden);
    EXPECT_EQ(r.shown, c.shown) << c.what;
    EXPECT_EQ(r.markers, c.markers) << c.what;
    EXPECT_EQ(wasHidden, c.wasHiddenAfter) << c.what;
  }
}

TEST_F(WorldListBadgeTest, WithTwoWorldsTheMarkerTellsOfKindsElsewhere) {
  AddWorld(1);
  data().level = 150;
  island().bubbles = 0;
  bool wasHidden = true;
  // Starts true so that the first CheckLinesAvailable call has to write false. The result is
  // stored through this argument as well as shown in the markers.
  bool lines = true;
  auto r = WorldListBadge::CheckLevelUp(data(), true, false, wasHidden);
  EXPECT_EQ(r.markers, (Markers{false, false})) << "the newly-available marker gives way";
  EXPECT_EQ(WorldListBadge::CheckLinesAvailable(data(), false, lines), (Markers{false, false}));
  EXPECT_FALSE(lines);
  island().bubbles = 1e9;  // world 1's first kinds are affordable
  EXPECT_EQ(WorldListBadge::CheckLinesAvailable(data(), true, lines), (Markers{false, true}));
  EXPECT_TRUE(lines);
  // The current world's own kinds do not count.
  data().world = 1;
  // The world index and the world pointer are moved together, so that world 0 now counts as the
  // other world.
  data().currentWorld = data().World(1);
  // With its plants gone, world 0 has kind 0 to buy again, which is on offer even at level 1.
  data().World(0)->plants->clear();
  data().level = 1;
  EXPECT_EQ(WorldListBadge::CheckLinesAvailable(data(), false, lines), (Markers{true, false})) << "world 0 has kind 0";
  StartNewGame();
  EXPECT_EQ(WorldListBadge::CheckLinesAvailable(data(), false, lines), std::nullopt) << "one world owned";
}

// The next world is offered from level 120 for world 1 and from 245 for world 2, and having
// exactly the price is enough. At 120 with p1 - 1 oxygen both flags are off, and with p1 the first
// is lit. Kinds to buy light it too, even with no oxygen. Below the level, or with both worlds
// owned, the result is nullopt however much oxygen there is.
TEST_F(WorldListBadgeTest, EveryFrameThePriceOfTheNextWorld) {
  const double p1 = WorldEntry::kPrice1, p2 = WorldEntry::kPrice2;
  const struct Case {
    int32_t level, current;
    bool world1, world2;
    double oxygen;
    bool lines;
    std::optional<Markers> markers;
  } cases[] = {
      {119, 0, false, false, 1e12, false, std::nullopt},  // never driven by the price below 120
      {120, 0, false, false, p1 - 1, false, Markers{false, false}},
      {120, 0, false, false, p1, false, Markers{true, false}},
      {120, 0, false, false, 0, true, Markers{true, false}},
      {244, 0, true, false, 1e12, false, std::nullopt},
      {245, 0, true, false, p2 - 1, false, Markers{false, false}},
      {245, 1, true, false, p2, false, Markers{true, false}},
      {245, 2, true, true, 1e12, false, std::nullopt},
      {300, 0, true, true, 1e12, false, std::nullopt},
  };
  for (const auto& c : cases) {
    StartNewGame();
    if (c.world1) AddWorld(1);
    if (c.world2) AddWorld(2);
    data().level = c.level;
    data().world = c.current;
    island().bubbles = c.oxygen;
    EXPECT_EQ(WorldListBadge::Check(data(), false, c.lines), c.markers) << c.level << " in " << c.current;
  }
  StartNewGame();
  data().level = 120;
  island().bubbles = p1;
  // The second argument moves the marker to the other flag; the condition for lighting it stays
  // the same.
  EXPECT_EQ(WorldListBadge::Check(data(), true, false), (Markers{false, true}));
}

}  // namespace
}  // namespace verdelle
