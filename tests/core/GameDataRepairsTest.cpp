// The repairs of loaded states and the start-up of the boosters.
#include "core/GameDataRepairs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/GameDataPort.h"
#include "core/InitialiseBoosters.h"
#include "core/SaveDocument.h"
#include "platform/Device.h"

namespace verdelle {
namespace {

using IntList = std::optional<std::vector<int32_t>>;

// Builds a state with an empty record for each listed world number and for island 0. The worlds
// map is there even when the list is empty, so "no worlds" and "an empty map" are different
// inputs. The bought lists, the inventory and the boosters stay as the constructors leave them,
// and the tests below rely on those being absent.
std::unique_ptr<GameData> WithWorlds(std::initializer_list<int32_t> numbers) {
  auto d = std::make_unique<GameData>();
  d->worlds.emplace();
  for (int32_t n : numbers) d->worlds->set(n, std::make_shared<GameData_World>());
  d->islands.emplace();
  d->islands->set(0, std::make_shared<GameData_Island>());
  return d;
}

// With no stored shelves, the list depends on how many worlds there are: one world gives 0, 1 and
// 3, two give 0, 1 and 6, and three give just 0 and 1. A larger garden therefore doesn't mean a
// longer list.
TEST(GameDataRepairsTest, ShelvesBoughtRebuiltFromTheNumberOfWorlds) {
  TestDevice device;
  struct Row {
    std::initializer_list<int32_t> worlds;
    std::vector<int32_t> expected;
  } rows[] = {
      {{0}, {0, 1, 3}},
      {{0, 1}, {0, 1, 6}},
      {{0, 1, 2}, {0, 1}},
  };
  for (const Row& r : rows) {
    // Each row needs a new state, because a list filled by an earlier Apply would count as present
    // and be left as it is.
    auto d = WithWorlds(r.worlds);
    GameDataRepairs::Apply(*d);
    EXPECT_EQ(d->shelvesBought, r.expected) << r.worlds.size() << " worlds";
  }
}

// A missing 1 goes to the end and the stored order stays: {0, 4} becomes {0, 4, 1}, while {1, 0}
// is unchanged and gets no second 1. A list that is present but empty isn't treated as missing. It
// becomes {1} and not the longer new-game list.
TEST(GameDataRepairsTest, StyleOneAndPatternOneAreAlwaysOwned) {
  TestDevice device;
  struct Row {
    IntList shelves, patterns;
    std::vector<int32_t> shelvesAfter, patternsAfter;
  } rows[] = {
      {std::vector<int32_t>{0, 4}, std::vector<int32_t>{2}, {0, 4, 1}, {2, 1}},
      {std::vector<int32_t>{1}, std::vector<int32_t>{1, 0}, {1}, {1, 0}},
      {std::vector<int32_t>{}, std::vector<int32_t>{}, {1}, {1}},
  };
  for (const Row& r : rows) {
    auto d = WithWorlds({0});
    d->shelvesBought = r.shelves;
    d->planterPatternsBought = r.patterns;
    GameDataRepairs::Apply(*d);
    EXPECT_EQ(d->shelvesBought, r.shelvesAfter);
    EXPECT_EQ(d->planterPatternsBought, r.patternsAfter);
  }
}

// Six lists start absent: the five checked here and shelvesBought. Each filled list gives one
// note, which makes the count of six.
TEST(GameDataRepairsTest, MissingListsGetTheirNewGameValues) {
  TestDevice device;
  auto d = WithWorlds({0});
  GameDataRepairs::Notes notes;
  GameDataRepairs::Apply(*d, &notes);
  EXPECT_EQ(d->backgroundsBought, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(d->planterColoursBought, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(d->planterPatternsBought, (std::vector<int32_t>{0, 1}));
  // An absent optional never equals a vector, so this checks both that the list now exists and
  // that it holds nothing.
  EXPECT_EQ(d->decorationsBought, std::vector<int32_t>{});
  ASSERT_TRUE(d->inventoryItems);
  EXPECT_TRUE(d->inventoryItems->empty());
  EXPECT_EQ(notes.size(), 6u);

  // Lists that are there are left alone, and nothing is reported.
  d->backgroundsBought = std::vector<int32_t>{5};
  // Emptied so that the last check speaks for the second run alone.
  notes.clear();
  GameDataRepairs::Apply(*d, &notes);
  EXPECT_EQ(d->backgroundsBought, std::vector<int32_t>{5});
  EXPECT_TRUE(notes.empty());
}

// Each row breaks one thing in a state with worlds 0, 2 and 1 and island 0. The worlds go in out
// of order on purpose of the third check: with world 0 erased and the current number at 7, the
// repair has to choose 1, the lowest key left, and not 2, the first one inserted.
TEST(GameDataRepairsTest, IslandZeroAndTheCurrentWorldAlwaysExist) {
  TestDevice device;
  struct Row {
    const char* name;
    std::function<void(GameData&)> damage;
    int32_t world;
  } rows[] = {
      {"no islands", [](GameData& d) { d.islands.reset(); }, 0},
      {"island 0 null", [](GameData& d) { d.islands->set(0, nullptr); }, 0},
      {"only island 3", [](GameData& d) { d.islands->clear(), d.islands->set(3, nullptr); }, 0},
      {"world key missing", [](GameData& d) { d.worlds->erase(0), d.world = 7; }, 1},
      {"no worlds", [](GameData& d) { d.worlds.reset(); }, 0},
      {"empty worlds", [](GameData& d) { d.worlds->clear(); }, 0},
      {"null world", [](GameData& d) { d.worlds->set(1, nullptr); }, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto d = WithWorlds({0, 2, 1});
    r.damage(*d);
    GameDataRepairs::EnsureIslandAndWorld(*d);
    EXPECT_EQ(d->world, r.world);
    // These two stop the row on failure, since the loops below dereference both maps and a found
    // record proves that its map exists.
    ASSERT_NE(d->World(d->world), nullptr);
    ASSERT_NE(d->Island(0), nullptr);
    // A null entry may be dropped or replaced, but none may be left for later code to dereference.
    for (const auto& [n, w] : *d->worlds) EXPECT_NE(w, nullptr) << n;
    for (const auto& [n, i] : *d->islands) EXPECT_NE(i, nullptr) << n;
  }
  // A garden without worlds starts again with the first world and its plant.
  auto d = WithWorlds({});
  // The map exists but is empty, so the world has to be made from nothing: three floors and a
  // single plant of kind 0.
  GameDataRepairs::EnsureIslandAndWorld(*d);
  EXPECT_EQ(d->World(0)->floors, 3);
  EXPECT_EQ((**d->World(0)->plants->get(0)).size(), 1u);
  // A missing island 0 comes with its five boosters, as for a new game.
  d->islands.reset();
  GameDataRepairs::EnsureIslandAndWorld(*d);
  EXPECT_EQ(d->Island(0)->reloadBoosters->level, 0);
  EXPECT_EQ(d->Island(0)->offlineEarnings->key, "offlineEarnings-island0");
}

// The watering booster is already there at level 12 and must survive, so four notes come from the
// other four. The starting levels differ: the reload booster begins at 0, the others at 1.
TEST(GameDataRepairsTest, InitialiseBoostersCreatesOnlyWhatIsMissing) {
  TestDevice device;
  GameData d;
  GameData_Island island;
  island.watering = std::make_shared<GameData_Booster>();
  island.watering->level = 12;
  island.watering->key = "watering-island0";
  // The boosters are created on the island this pointer names. The islands map plays no part, so a
  // local island is enough.
  d.currentIsland = &island;
  std::vector<std::string> notes;
  InitialiseBoosters(d, &notes);
  EXPECT_EQ(notes.size(), 4u);
  EXPECT_EQ(island.watering->level, 12);
  struct Row {
    // A reference to the island's own pointer, so the row shows what the call above stored there.
    const std::shared_ptr<GameData_Booster>& booster;
    BoosterType type;
    int32_t level;
  } rows[] = {{island.reloadBoosters, BoosterType::ReloadBoosters, 0},
              {island.fertilizer, BoosterType::Fertilizer, 1},
              {island.repellant, BoosterType::Repellant, 1},
              {island.offlineEarnings, BoosterType::OfflineEarnings, 1}};
  for (const Row& r : rows) {
    ASSERT_TRUE(r.booster);
    EXPECT_EQ(r.booster->type, r.type);
    EXPECT_EQ(r.booster->level, r.level);
  }
  GameData none;  // no current island: nothing to do, no crash
  InitialiseBoosters(none);
}

// Damage comes in the document's text; each row is one value no game writes.
TEST(GameDataRepairsTest, DamagedValuesAreSetToWhatTheGameCanHold) {
  TestDevice device;
  using R = GameDataRepairs;
  // The predicate checks the value and the note is searched for as a substring, so some rows give
  // just its beginning. Limits work in both directions: floors of -4 go up to 3, and 2147483647
  // comes down to kMaxFloors. A bad levelValueMax isn't zeroed but worked out again from the
  // level: for level 4 that is 4^1.75 * 500, about 5656.85.
  struct Row {
    const char* document;
    std::function<bool(const GameData&)> repaired;
    const char* note;
  } rows[] = {
      {R"({"islands":{"0":{"bubbles":"NaN"}}})", [](const GameData& d) { return d.Island(0)->bubbles == 0; },
       "island 0 bubbles was NaN: set to 0"},
      {R"({"islands":{"0":{"bubbles":-12.5}}})", [](const GameData& d) { return d.Island(0)->bubbles == 0; },
       "island 0 bubbles was -12.5: set to 0"},
      {R"({"levelValue":"Infinity"})", [](const GameData& d) { return d.levelValue == 0; }, "levelValue was Infinity"},
      {R"({"crystals":-1})", [](const GameData& d) { return d.crystals == 0; }, "crystals was -1: set to 0"},
      {R"({"level":0})", [](const GameData& d) { return d.level == 1; }, "level was 0: set to 1"},
      {R"({"level":4,"levelValueMax":"NaN"})",
       [](const GameData& d) { return d.levelValueMax == std::pow(4.0, 1.75) * 500; }, "levelValueMax was NaN"},
      {R"({"worlds":{"0":{"floors":2147483647}}})",
       [](const GameData& d) { return d.World(0)->floors == R::kMaxFloors; },
       "world 0 floors was 2147483647: set to 2500"},
      {R"({"worlds":{"0":{"floors":-4}}})", [](const GameData& d) { return d.World(0)->floors == 3; },
       "world 0 floors was -4: set to 3"},
      {R"({"worlds":{"0":{"OOWEarnings":"-Infinity"}}})",
       [](const GameData& d) { return d.World(0)->OOWEarnings == 0; }, "world 0 OOWEarnings"},
      {R"({"worlds":{"0":{"plants":{"2":[{"level":-7,"value":"NaN"},{"level":900}]}}}})",
       [](const GameData& d) {
         // The first star follows the pointer that get returns, the second opens the list. One
         // list shows both ends of the level range: -7 rises to 0 and 900 falls to 50.
         const PlantList& l = **d.World(0)->plants->get(2);
         return l[0]->level == 0 && l[0]->value == 0 && l[1]->level == 50;
       },
       "world 0 plants of kind 2 [0] level was -7: set to 0"},
      {R"({"rateShowCount":-2,"adCounts":{"a":{"gotCount":-1}}})",
       [](const GameData& d) { return d.rateShowCount == 0 && (*d.adCounts->get("a"))->gotCount == 0; },
       "adCounts a gotCount was -1: set to 0"},
  };
  for (const Row& row : rows) {
    auto d = SaveDocument::Read(row.document).data;
    ASSERT_NE(d, nullptr) << row.document;
    // Many rows name neither an island nor a world, such as the one with crystals alone. This call
    // adds them first, so RepairDamage gets a state that has both.
    GameDataRepairs::EnsureIslandAndWorld(*d);
    GameDataRepairs::Notes notes;
    GameDataRepairs::RepairDamage(*d, &notes);
    EXPECT_TRUE(row.repaired(*d)) << row.document;
    // One row can give several notes, as the plant row does with three bad values, so they are
    // joined and the expected text may stand in any of them.
    std::string all;
    for (const auto& n : notes) all += n + "\n";
    EXPECT_NE(all.find(row.note), std::string::npos) << row.document << " gave " << all;
  }
}

// Four collections are overfilled, by 5 plant kinds, 3 copies, 2 decorations and 1 inventory item.
// Eleven entries go but four notes come back, so a note stands for a shortened collection and not
// for a dropped entry.
TEST(GameDataRepairsTest, CountsAreClampedToTheirBounds) {
  TestDevice device;
  using R = GameDataRepairs;
  auto d = WithWorlds({0});
  GameData_World& w = *d->World(0);
  for (int32_t kind = 0; kind < R::kMaxPlantKinds + 5; ++kind) {
    for (int i = 0; i < (kind == 0 ? R::kMaxCopiesPerKind + 3 : 1); ++i) {
      auto p = std::make_shared<PlantData>();
      // AddPlantData files a plant under its index, so repeating index 0 builds one long list
      // while the other kinds get a single copy.
      p->index = kind;
      w.AddPlantData(p);
    }
  }
  for (int32_t i = 0; i < R::kMaxDecorations + 2; ++i) w.decorations->set(i, std::make_shared<DecorationData>());
  // Every slot shares the same item, which is enough because only the number of slots is checked.
  d->inventoryItems.emplace(R::kMaxInventoryItems + 1, std::make_shared<GameData_InventoryItem>());
  GameDataRepairs::Notes notes;
  GameDataRepairs::RepairDamage(*d, &notes);
  EXPECT_EQ(w.plants->size(), static_cast<size_t>(R::kMaxPlantKinds));
  EXPECT_EQ((*w.plants->get(0))->size(), static_cast<size_t>(R::kMaxCopiesPerKind));
  EXPECT_EQ(w.decorations->size(), static_cast<size_t>(R::kMaxDecorations));
  EXPECT_EQ(d->inventoryItems->size(), static_cast<size_t>(R::kMaxInventoryItems));
  EXPECT_EQ(notes.size(), 4u);
  // A state within the bounds is left alone.
  notes.clear();
  // The collections now hold exactly their maximum, so this also shows that the bounds are
  // inclusive and that a second repair changes nothing.
  GameDataRepairs::RepairDamage(*d, &notes);
  EXPECT_TRUE(notes.empty());
}

// Four boosters are raised to at least 1, while the reload booster keeps whatever was stored, even
// INT32_MIN. Level 0 is a proper value for it, as a new game starts it there.
TEST(GameDataRepairsTest, BoosterLevelsBelowOneBecomeOneButTheReloadKeepsItsLevel) {
  TestDevice device;
  struct Row {
    int32_t stored;
    int32_t levelled;  // fertilizer, watering, repellant and offline earnings after the repair
    int32_t reload;    // the reload booster after the repair
  } rows[] = {{0, 1, 0}, {-3, 1, -3}, {INT32_MIN, 1, INT32_MIN}, {1, 1, 1}, {7, 7, 7}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored);
    auto d = WithWorlds({0});
    // A second island, with a gap in the numbers, shows that the repair reaches more than island
    // 0.
    d->islands->set(2, std::make_shared<GameData_Island>());
    for (const auto& [n, island] : *d->islands) {
      // A new island record has no boosters yet, so they must be created before the loop below
      // writes their levels.
      GameDataPort::AddMissingBoosters(*island);
      for (auto* b : {&island->reloadBoosters, &island->fertilizer, &island->watering, &island->repellant,
                      &island->offlineEarnings})
        (*b)->level = r.stored;
    }
    GameDataRepairs::Notes notes;
    GameDataRepairs::RepairBoosterLevels(*d, &notes);
    for (const auto& [n, island] : *d->islands) {
      SCOPED_TRACE(n);
      EXPECT_EQ(island->fertilizer->level, r.levelled);
      EXPECT_EQ(island->watering->level, r.levelled);
      EXPECT_EQ(island->repellant->level, r.levelled);
      EXPECT_EQ(island->offlineEarnings->level, r.levelled);
      EXPECT_EQ(island->reloadBoosters->level, r.reload);
    }
    // Two islands with four raised boosters each give eight notes. The reload booster adds none,
    // because it isn't changed.
    EXPECT_EQ(notes.size(), r.stored < 1 ? 8u : 0u);
  }
}

// Null entries and unknown types are reported by their zero-based position but stay in the list,
// so the player's data is kept and the other items don't move. Types 3 and 9 are known and go
// unmentioned.
TEST(GameDataRepairsTest, UnusableInventoryEntriesAreListedAndKept) {
  GameData d;
  d.inventoryItems.emplace();
  auto item = [](int32_t type) {
    auto i = std::make_shared<GameData_InventoryItem>();
    // The cast lets an item hold a number outside the enum, as a loaded state can.
    i->type = static_cast<InventoryItemType>(type);
    return i;
  };
  *d.inventoryItems = {item(3), nullptr, item(42), item(-1), item(9)};
  GameDataRepairs::Notes kept;
  GameDataRepairs::ListUnusableInventoryItems(d, &kept);
  EXPECT_EQ(kept, (GameDataRepairs::Notes{"inventory item 1 is null", "inventory item 2 has the unknown type 42",
                                          "inventory item 3 has the unknown type -1"}));
  ASSERT_EQ(d.inventoryItems->size(), 5u);
  EXPECT_EQ((*d.inventoryItems)[1], nullptr);
  EXPECT_EQ(static_cast<int32_t>((*d.inventoryItems)[2]->type), 42);
  // Usable has to agree with the notes: exactly the entries listed above are the unusable ones.
  const std::vector<bool> usable = {true, false, false, false, true};
  for (size_t i = 0; i < usable.size(); ++i)
    EXPECT_EQ(GameData_InventoryItem::Usable((*d.inventoryItems)[i]), usable[i]) << i;
  // The full repair must keep them too, not just the listing call.
  GameDataRepairs::Apply(d);
  EXPECT_EQ(d.inventoryItems->size(), 5u);
}

}  // namespace
}  // namespace verdelle
