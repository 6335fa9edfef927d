// The map's world entries: state, price and tap from one evaluation, buying
// a world and entering one.
#include "garden/WorldEntry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "garden/PlantInfoManager.h"
#include "platform/PlatformServices.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

using Tap = WorldEntry::Tap;

// Fixture on top of a new game. Tests set level and oxygen with At, call Evaluate or Open on the
// game data, then read back the same data and the events that the platform double has recorded.
class WorldEntryTest : public NewGameFixture {
 protected:
  // Shelf 3 comes with world 1 and shelf 6 with world 2. Owning 3 but not 6 beforehand lets the
  // purchase tests cover both cases: a list left as it was, and one that gains an entry.
  WorldEntryTest() { data().shelvesBought = std::vector<int32_t>{0, 1, 3}; }
  // The level belongs to the game data, the oxygen to the island's bubbles, so a test has to set
  // both to reach a given row.
  void At(int32_t level, double oxygen) {
    data().level = level;
    island().bubbles = oxygen;
  }
  // Collects the world numbers in the container's own iteration order, without sorting, so a
  // record added last can be told from one put in by number.
  std::vector<int32_t> WorldOrder() {
    std::vector<int32_t> order;
    for (const auto& [number, world] : *data().worlds) order.push_back(number);
    return order;
  }
  TestPlatformServices platform;
};

// Rows sit on both sides of each limit: levels 119 and 120 for world 1, 244 and 245 for world 2,
// and one below, at and one above each price. A price is reported only in the two Buy states;
// elsewhere it is 0.
TEST_F(WorldEntryTest, StatesTable) {
  const double p1 = WorldEntry::kPrice1, p2 = WorldEntry::kPrice2;
  const struct Case {
    int32_t world, level;
    double oxygen;
    bool world1Owned;
    WorldState state;
    double price;
    Tap tap;
  } cases[] = {
      {0, 1, 0, false, WorldState::Unlocked, 0, Tap::Enter},
      {1, 119, 1e12, false, WorldState::LockedKnown, 0, Tap::NeedLevel},
      {1, 120, p1 - 1, false, WorldState::BuyNotAvailable, p1, Tap::NeedOxygen},
      {1, 120, p1, false, WorldState::BuyAvailable, p1, Tap::NeedOxygen},  // shown for sale, bought only above
      {1, 120, p1 + 1, false, WorldState::BuyAvailable, p1, Tap::Buy},
      {1, 5, 0, true, WorldState::Unlocked, 0, Tap::Enter},
      {2, 119, 1e12, false, WorldState::LockedUnknown, 0, Tap::NeedWorld1},
      {2, 300, 1e12, false, WorldState::LockedUnknown, 0, Tap::NeedWorld1},  // until world 1 is bought
      {2, 119, 1e12, true, WorldState::LockedUnknown, 0, Tap::NeedWorld1},
      {2, 120, 1e12, true, WorldState::LockedKnown, 0, Tap::NeedLevel},
      {2, 244, 1e12, true, WorldState::LockedKnown, 0, Tap::NeedLevel},
      {2, 245, p2 - 1, true, WorldState::BuyNotAvailable, p2, Tap::NeedOxygen},
      {2, 245, p2, true, WorldState::BuyAvailable, p2, Tap::NeedOxygen},
      {2, 245, p2 + 1, true, WorldState::BuyAvailable, p2, Tap::Buy},
      {3, 300, 1e12, true, WorldState::LockedAll, 0, Tap::Nothing},
  };
  for (const Case& c : cases) {
    // Each row needs a fresh game, because world 1 bought for one row would otherwise still be
    // owned in a later row that expects it missing.
    StartNewGame();
    if (c.world1Owned) AddWorld(1);
    At(c.level, c.oxygen);
    const auto e = WorldEntry::Evaluate(data(), c.world);
    EXPECT_EQ(e.state, c.state) << c.world << " at " << c.level << " with " << c.oxygen;
    EXPECT_EQ(e.price, c.price) << c.world << " at " << c.level;
    EXPECT_EQ(e.tap, c.tap) << c.world << " at " << c.level << " with " << c.oxygen;
  }
  // The prices are those of the world button's badge.
  EXPECT_EQ(p1, 13409310);
  // The table uses the constants on both sides, so it would pass with other prices; these two
  // literals pin the actual amounts.
  EXPECT_EQ(p2, 731258555);
}

// With the third argument set, even world 0 and the owned world 1 are locked, and level 300 with
// 1e12 oxygen does not put world 2 up for sale.
TEST_F(WorldEntryTest, ComingSoonLocksEveryEntry) {
  AddWorld(1);
  At(300, 1e12);
  for (int32_t w = 0; w < 3; ++w) {
    const auto e = WorldEntry::Evaluate(data(), w, true);
    EXPECT_EQ(e.state, WorldState::LockedAll);
    EXPECT_EQ(WorldEntry::Open(data(), w, true).tap, Tap::Nothing);
  }
  // World 1 is owned, so an ordinary Open on it would have switched to it; staying on 0 shows the
  // flag stops entering as well as buying.
  EXPECT_EQ(data().world, 0);
}

TEST_F(WorldEntryTest, BuyingWorldOne) {
  AddWorld(7);  // a world the map has no entry for stays where it is
  At(120, WorldEntry::kPrice1 + 500);
  const auto r = WorldEntry::Open(data(), 1);
  EXPECT_EQ(r.tap, Tap::Buy);
  EXPECT_FALSE(r.switched);
  // Exactly the price is taken: 13409810 - 13409310 = 500.
  EXPECT_EQ(island().bubbles, 500);
  GameData_World* bought = data().World(1);
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->shelf, 3);
  EXPECT_EQ(bought->floors, 3);
  EXPECT_EQ(bought->OOWTimestamp, device.clock.UtcNow()) << "its away time counts from the purchase";
  EXPECT_EQ(WorldOrder(), (std::vector<int32_t>{0, 7, 1})) << "the new record comes after the others";
  EXPECT_EQ(*data().shelvesBought, (std::vector<int32_t>{0, 1, 3})) << "shelf 3 was owned already";
  EXPECT_EQ(data().world, 0) << "buying does not enter";
  EXPECT_EQ(WorldEntry::Evaluate(data(), 1).state, WorldState::Unlocked);
  // Owning world 1 lifts world 2 from LockedUnknown to LockedKnown, and no further, since level
  // 120 is still below 245.
  EXPECT_EQ(WorldEntry::Evaluate(data(), 2).state, WorldState::LockedKnown);
  const auto names = platform.analytics.Names();
  // The event name counts worlds from one while the index counts from zero, so buying world 1 logs
  // world_2_unlock.
  EXPECT_NE(std::find(names.begin(), names.end(), "world_2_unlock"), names.end());
}

TEST_F(WorldEntryTest, BuyingWorldTwoOwnsShelfSix) {
  AddWorld(1);
  At(245, WorldEntry::kPrice2 * 2);
  EXPECT_EQ(WorldEntry::Open(data(), 2).tap, Tap::Buy);
  EXPECT_EQ(island().bubbles, WorldEntry::kPrice2);
  EXPECT_EQ(data().World(2)->shelf, 6);
  // Shelf 6 was not in the fixture's list, so here the purchase appends it.
  EXPECT_EQ(*data().shelvesBought, (std::vector<int32_t>{0, 1, 3, 6}));
  const auto names = platform.analytics.Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "world_3_unlock"), names.end());
}

// After a purchase, each kind of the new world must carry the rank that RankOf gives for its
// position in the list.
TEST_F(WorldEntryTest, BuyingRenumbersTheWorldsKinds) {
  At(120, WorldEntry::kPrice1 * 2);
  WorldEntry::Open(data(), 1);
  const auto kinds = PlantInfoManager::GetPlantInfos(1);
  ASSERT_TRUE(kinds);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(kinds->empty());
  for (size_t p = 0; p < kinds->size(); ++p)
    EXPECT_EQ((*kinds)[p]->valueIndex, PlantInfoManager::RankOf(1, static_cast<int32_t>(p)));
}

// Three refusals in turn: oxygen equal to the price, world 1 not yet owned, and a level one short
// despite plenty of oxygen. None may create a record or log an event.
TEST_F(WorldEntryTest, RefusalsChangeNothing) {
  At(120, WorldEntry::kPrice1);  // shown for sale, but the tap wants more
  EXPECT_EQ(WorldEntry::Open(data(), 1).tap, Tap::NeedOxygen);
  EXPECT_EQ(WorldEntry::Open(data(), 2).tap, Tap::NeedWorld1);
  At(119, 1e12);
  EXPECT_EQ(WorldEntry::Open(data(), 1).tap, Tap::NeedLevel);
  EXPECT_EQ(data().World(1), nullptr);
  EXPECT_EQ(island().bubbles, 1e12);
  EXPECT_TRUE(platform.analytics.events.empty());
}

// Opening the current world and opening another owned one both answer Enter; only the second sets
// switched, changes the world index and the currentWorld pointer, and logs a move.
TEST_F(WorldEntryTest, EnteringAnOwnedWorld) {
  AddWorld(1);
  auto r = WorldEntry::Open(data(), 0);
  EXPECT_EQ(r.tap, Tap::Enter);
  EXPECT_FALSE(r.switched) << "the current world: the map only closes";
  EXPECT_TRUE(platform.analytics.events.empty());
  r = WorldEntry::Open(data(), 1);
  EXPECT_TRUE(r.switched);
  EXPECT_EQ(data().world, 1);
  EXPECT_EQ(data().currentWorld, data().World(1));
  const MemoryAnalyticsSink::Entry moved{"move_world", EventParameters{{"world", std::string("I1W1 to I1W2")}}};
  // Comparing the whole list also proves that the earlier Open of the current world added nothing
  // to it.
  EXPECT_EQ(platform.analytics.events, std::vector<MemoryAnalyticsSink::Entry>{moved});
}

}  // namespace
}  // namespace verdelle
