// Loading the state: the sources in order, recovery of unreadable documents,
// the rulings on damaged documents, and the new-game state.
#include "core/GameDataLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/GameDataRepairs.h"
#include "core/SaveDocument.h"
#include "economy/Boosters.h"
#include "economy/Earnings.h"
#include "platform/Device.h"
#include "support/LegacyGameFixture.h"

namespace verdelle {
namespace {

namespace fs = std::filesystem;
using Source = GameDataLoader::Source;

// Puts stored values and legacy files in front of GameDataLoader and checks which source it takes,
// what it repairs and what it keeps. A test fills the memory store or writes GameData.bin to a
// scratch folder, calls Load, and then reads the state, the source, the flags and the key of any
// preserved text. A stored main document comes first, then the legacy file with its backup key,
// then the port. Several tests write the loaded state back and load again, to show that the result
// lasts. Store and folder carry over between the rows of a test.
class GameDataLoaderTest : public ::testing::Test {
 protected:
  // A fixed time zone keeps local times the same on every machine. The process id separates test
  // runs that go on at once, and the folder is emptied first in case an earlier run left one
  // behind under the same id.
  void SetUp() override {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    dir = fs::temp_directory_path() / ("verdelle-loader-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // With the default options Load may itself write to the store, as it copies an unreadable text
  // to a key of its own; a second Load in the same test then sees that copy.
  GameDataLoader::Result Load(GameDataLoader::Options o = {}) { return GameDataLoader::Load(store, dir.string(), o); }
  // Replaces the whole file, in binary mode so that no byte is translated. The stream is a
  // temporary and closes at the end of the statement, so the next Load finds the complete file.
  void WriteLegacyFile(const std::string& bytes) { std::ofstream(dir / "GameData.bin", std::ios::binary) << bytes; }
  std::vector<std::string> KeysWithPrefix(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (const auto& k : store.Keys()) {
      if (k.starts_with(prefix)) keys.push_back(k);
    }
    return keys;
  }

  // Has to come before store, which is a reference into it.
  TestDevice device;
  MemoryStore& store = device.store;
  fs::path dir;
};

TEST_F(GameDataLoaderTest, EmptyStoreGivesTheNewGameState) {
  const auto r = Load();
  const GameData& d = *r.data;
  EXPECT_EQ(r.source, Source::Port);
  // Nothing was damaged, but the state did not come from a stored main document, so it does not
  // count as clean.
  EXPECT_FALSE(r.clean);
  ASSERT_EQ(d.worlds->size(), 1u);
  ASSERT_EQ(d.currentWorld, d.World(0));
  EXPECT_EQ(d.currentWorld->floors, 3);
  EXPECT_EQ(d.currentWorld->OOWTimestamp, device.clock.UtcNow());
  EXPECT_EQ(d.currentWorld->OOWTimestamp.Kind(), DateTimeKind::Utc);
  const PlantList& plants = **d.currentWorld->plants->get(0);
  ASSERT_EQ(plants.size(), 1u);
  EXPECT_EQ(plants[0]->index, 0);
  EXPECT_EQ(plants[0]->floor, 0);
  EXPECT_EQ(plants[0]->place, 0);
  EXPECT_EQ(plants[0]->level, 0);
  ASSERT_EQ(d.currentIsland, d.Island(0));
  EXPECT_EQ(d.currentIsland->bubbles, 0);
  // This booster starts at level 0, whereas the four in the loop below start at 1.
  EXPECT_EQ(d.currentIsland->reloadBoosters->level, 0);
  for (auto* b : {&d.currentIsland->fertilizer, &d.currentIsland->watering, &d.currentIsland->repellant,
                  &d.currentIsland->offlineEarnings}) {
    ASSERT_TRUE(*b);
    EXPECT_EQ((*b)->level, 1) << (*b)->key;
  }
  EXPECT_EQ(d.level, 1);
  EXPECT_EQ(d.levelValue, 0);
  EXPECT_EQ(d.levelValueMax, 500);
  EXPECT_EQ(d.crystals, 0);
  EXPECT_TRUE(d.hasVibrations);
  EXPECT_TRUE(d.dailyRewardsEnabled);
  EXPECT_EQ(d.backgroundsBought, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(d.shelvesBought, (std::vector<int32_t>{0, 1, 3}));
  EXPECT_EQ(d.planterColoursBought, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(d.planterPatternsBought, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(d.decorationsBought, std::vector<int32_t>{});
  EXPECT_TRUE(d.inventoryItems && d.inventoryItems->empty());
  EXPECT_EQ(d.firstLaunchTime, DateTime::MinValue());  // stamped by the bootstrap
  // Building a new game leaves the store untouched; writing the state is left to a later save.
  EXPECT_FALSE(store.HasPendingChanges());
}

TEST_F(GameDataLoaderTest, StoredDocumentReadsCleanly) {
  // An empty store and no folder give a complete new-game state, a handy base for a document that
  // needs no repair.
  auto saved = GameDataLoader::Load(store, "").data;
  saved->level = 17;
  // Large enough to be written with an exponent, so the number's round trip through the text is
  // covered too.
  saved->currentIsland->bubbles = 1e21;
  store.SetString("main_game_data", SaveDocument::Write(*saved));
  store.SetString("bubbles", "999");  // legacy keys no longer matter
  // A legacy key and a readable legacy file now compete with the document. Level 17 below, not 3,
  // shows that the document wins.
  WriteLegacyFile(test::NrbfString(R"({"level":3})"));
  const auto r = Load();
  EXPECT_EQ(r.source, Source::Document);
  EXPECT_TRUE(r.clean);
  EXPECT_TRUE(r.notes.empty());
  EXPECT_EQ(r.data->level, 17);
  EXPECT_EQ(r.data->currentIsland->bubbles, 1e21);
}

TEST_F(GameDataLoaderTest, DocumentsWithoutTheNewerMembersAreRepaired) {
  // A missing shelf list is filled according to the worlds: two worlds give 0, 1, 6 and three give
  // 0, 1, while the new game with one world has 0, 1, 3. A list that exists keeps its entries and
  // their order and just gets the missing 1 appended, so [0,4] becomes 0, 4, 1 without the 3.
  struct Row {
    const char* document;
    std::vector<int32_t> shelves, patterns;
  } rows[] = {
      {R"({"worlds":{"0":{},"1":{}}})", {0, 1, 6}, {0, 1}},
      {R"({"worlds":{"0":{},"1":{},"2":{}}})", {0, 1}, {0, 1}},
      {R"({"worlds":{"0":{}},"shelvesBought":[0,4],"planterPatternsBought":[2]})", {0, 4, 1}, {2, 1}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.document);
    store.SetString("main_game_data", row.document);
    const auto r = Load();
    // Filling in members that the document lacks is not damage: the load stays clean, though the
    // notes mention it.
    EXPECT_TRUE(r.clean);
    EXPECT_EQ(r.data->shelvesBought, row.shelves);
    EXPECT_EQ(r.data->planterPatternsBought, row.patterns);
    EXPECT_FALSE(r.notes.empty());
  }
}

// What loading had to do, as the save tool reports it.
TEST_F(GameDataLoaderTest, SaysWhetherItPortedRecoveredOrRepaired) {
  // Written from a fully built state, so it has every member and loads with no flag set.
  const std::string clean = SaveDocument::Write(*GameDataLoader::Load(store, "").data);
  // The three flags are independent of the source. An unreadable text ends in a new game built by
  // the port, yet it counts as recovered and not as ported, since no legacy data was found.
  struct Row {
    const char* name;
    std::string document;  // empty: no document stored
    bool ported, recovered, repaired;
  } rows[] = {
      {"a clean document", clean, false, false, false},
      {"an empty object", "{}", false, false, true},
      {"an unreadable document", "{\"level\":", false, true, true},
      {"an empty document", " ", false, true, true},  // the new garden the port builds is repaired too
      {"boosters below level 1",
       R"({"islands":{"0":{"fertilizer":{"key":"fertilizer-island0","type":1,"level":0},)"
       R"("offlineEarnings":{"key":"offlineEarnings-island0","type":4,"level":-3}}}})",
       false, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    store.SetString("main_game_data", row.document);
    // With preserving switched off, the rows leave no copies behind in the store.
    const auto r = Load({.preserveUnreadable = false});
    EXPECT_EQ(r.ported, row.ported);
    EXPECT_EQ(r.recovered, row.recovered);
    EXPECT_EQ(r.repaired, row.repaired);
  }
  // Without a main document the legacy key makes this a port. The broken legacy file added next
  // makes it a recovery as well, because a source was found and could not be used.
  store.DeleteKey("main_game_data");
  store.SetInt("booster1", 4);
  EXPECT_TRUE(Load().ported);
  WriteLegacyFile("not a legacy file");
  const auto legacy = Load();
  EXPECT_TRUE(legacy.ported);
  EXPECT_TRUE(legacy.recovered);
}

TEST_F(GameDataLoaderTest, BoostersBelowLevelOneLoadAtLevelOne) {
  store.SetString("main_game_data", R"({"islands":{"0":{"fertilizer":{"key":"fertilizer-island0","type":1,"level":0},)"
                                    R"("reloadBoosters":{"key":"reloadBoosters-island0","type":0,"level":0},)"
                                    R"("offlineEarnings":{"key":"offlineEarnings-island0","type":4,"level":-3}}},)"
                                    R"("inventoryItems":[{"type":3},null,{"type":42}]})");
  const auto r = Load();
  const GameData_Island& island = *r.data->currentIsland;
  EXPECT_EQ(island.fertilizer->level, 1);
  EXPECT_EQ(island.offlineEarnings->level, 1);
  // Level 0 is valid for this booster, so the raise to 1 must leave it alone.
  EXPECT_EQ(island.reloadBoosters->level, 0);
  // The raised levels have to give usable sums: earnings that are not negative and, further down,
  // a price that is finite and above zero.
  EXPECT_GE(Earnings::GetWorldsEarningsPerSecond(island), 0);
  EXPECT_FALSE(island.fertilizer->timer);  // a load alone starts no booster: its timer would write the store
  Boosters::UpdatePrice(*island.fertilizer);
  EXPECT_TRUE(std::isfinite(island.fertilizer->price));
  EXPECT_GT(island.fertilizer->price, 0);
  EXPECT_TRUE(r.repaired);
  // Positions count from 0. Entry 0 has a known type and is not listed, while the null at 1 and
  // the type 42 at 2 are reported but stay in the list.
  EXPECT_EQ(r.kept, (std::vector<std::string>{"inventory item 1 is null", "inventory item 2 has the unknown type 42"}));
  // The entries the game does not use are written back as they were read.
  const std::string written = SaveDocument::Write(*r.data);
  EXPECT_NE(written.find(R"("inventoryItems":[{"type":3},null,{"type":42}])"), std::string::npos) << written;
}

TEST_F(GameDataLoaderTest, DamagedDocumentsStillGiveAUsableState) {
  // Each row gives a damaged document with the world and level expected from it. In the third row
  // world 0 is chosen but missing, and the load moves to world 1, although 2 is listed first. In
  // the fourth, world 1 exists as null, so the choice stays and the world is made anew. A level
  // that is not given reads as 1.
  struct Row {
    const char* document;
    int32_t world;
    int32_t level;
  } rows[] = {
      {R"({"level":4})", 0, 4},
      {R"({"worlds":null,"islands":null,"level":4})", 0, 4},
      {R"({"worlds":{"2":{"floors":5},"1":{}},"world":0,"level":4})", 1, 4},
      {R"({"worlds":{"1":null},"world":1})", 1, 1},
      {R"({"worlds":[],"islands":7,"world":"x"})", 0, 1},
      {R"({"islands":{"0":null}})", 0, 1},
      {R"({"islands":{"0":{"bubbles":5,"fertilizer":{"level":9},"watering":null}}})", 0, 1},
      {R"({"worlds":{"0":{"plants":{"3":[null,{"index":3}]},"decorations":null}},"inventoryItems":[null]})", 0, 1},
      {R"({"dailyAdCounts":{"freeCrystal":null},"adCounts":null,"freeCrystal":{"gotCount":"x"}})", 0, 1},
      {R"({"islands":{"5":{"fertilizer":null},"0":{},"6":null}})", 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.document);
    store.SetString("main_game_data", row.document);
    const auto r = Load();
    const GameData& d = *r.data;
    EXPECT_EQ(d.world, row.world);
    EXPECT_EQ(d.level, row.level);
    ASSERT_NE(d.currentWorld, nullptr);
    // The pointers must lead into the maps of the same state, not to separate objects; otherwise
    // changes made through them would be lost at the next save.
    EXPECT_EQ(d.currentWorld, d.World(d.world));
    ASSERT_NE(d.currentIsland, nullptr);
    EXPECT_EQ(d.currentIsland, d.Island(0));
    // The game reads all five boosters without asking whether they exist, so even an island that
    // was null or half filled has to come back with each of them.
    for (auto* b : {&d.currentIsland->reloadBoosters, &d.currentIsland->fertilizer, &d.currentIsland->watering,
                    &d.currentIsland->repellant, &d.currentIsland->offlineEarnings}) {
      EXPECT_TRUE(*b);
    }
    EXPECT_TRUE(d.shelvesBought && d.planterPatternsBought && d.inventoryItems);
    // The game's next save of the repaired state reads back cleanly.
    EXPECT_EQ(GameDataLoader::Unreadable(SaveDocument::Write(*r.data)), "");
  }
  // What the damaged island held is kept.
  store.SetString("main_game_data", R"({"islands":{"0":{"bubbles":5,"fertilizer":{"level":9}}}})");
  const auto r = Load();
  // Repair adds what is missing and leaves the rest: the bubbles and the fertilizer's level 9
  // survive, while the absent watering booster is new, with a key made from its name and the
  // island's number.
  EXPECT_EQ(r.data->currentIsland->bubbles, 5);
  EXPECT_EQ(r.data->currentIsland->fertilizer->level, 9);
  EXPECT_EQ(r.data->currentIsland->watering->key, "watering-island0");
  // With no world at all, world 0 is made as for a new player.
  store.SetString("main_game_data", R"({"worlds":{}})");
  EXPECT_EQ((**Load().data->currentWorld->plants->get(0)).size(), 1u);
}

TEST_F(GameDataLoaderTest, UnreadableDocumentIsKeptUnderAKeyOfItsOwn) {
  const std::string broken = R"({"level":4,)";
  store.SetString("main_game_data", broken);
  auto r = Load();
  EXPECT_FALSE(r.clean);
  EXPECT_EQ(r.source, Source::Port);  // nothing usable: a new game
  EXPECT_EQ(r.data->level, 1);
  // The key carries the clock's ticks at the time of the load. The comparison relies on the test
  // clock standing still between Load and this line.
  const std::string key = "main_game_data_unreadable_" + std::to_string(device.clock.UtcNow().Ticks());
  EXPECT_EQ(r.preservedKey, key);
  EXPECT_EQ(store.GetString(key), broken);
  EXPECT_EQ(store.GetString("main_game_data"), broken);  // until the next save

  // The same text found again (no save in between) is not copied twice.
  r = Load();
  EXPECT_EQ(r.preservedKey, key);
  EXPECT_EQ(KeysWithPrefix(GameDataLoader::kUnreadablePrefix).size(), 1u);

  // Another unreadable text, even at the same moment, never overwrites the first copy.
  store.SetString("main_game_data", "[]");
  r = Load();
  // The clock has not moved, so the plain key is already taken by a different text and the new
  // copy gets a number at its end.
  EXPECT_EQ(r.preservedKey, key + "_2");
  EXPECT_EQ(store.GetString(key), broken);
  EXPECT_EQ(store.GetString(key + "_2"), "[]");

  // Once the recovered state is saved, the next start reads it cleanly and the copies stay.
  store.SetString("main_game_data", SaveDocument::Write(*r.data));
  r = Load();
  EXPECT_TRUE(r.clean);
  EXPECT_TRUE(r.preservedKey.empty());
  EXPECT_EQ(KeysWithPrefix(GameDataLoader::kUnreadablePrefix).size(), 2u);
}

TEST_F(GameDataLoaderTest, DocumentThatDoesNotFitKeepsWhatCouldBeRead) {
  const std::string misfit = R"({"level":12,"crystals":"many","worlds":{"0":{"floors":6}}})";
  store.SetString("main_game_data", misfit);
  // The text is valid JSON, but crystals holds a word where a number belongs. That one member
  // falls back to its default of 0 and the others are used. The whole text is preserved all the
  // same, because the next save would replace the word that could not be read.
  const auto r = Load();
  EXPECT_FALSE(r.clean);
  EXPECT_EQ(r.source, Source::Document);
  EXPECT_EQ(r.data->level, 12);
  EXPECT_EQ(r.data->crystals, 0);
  EXPECT_EQ(r.data->currentWorld->floors, 6);
  EXPECT_EQ(store.GetString(r.preservedKey), misfit);
}

TEST_F(GameDataLoaderTest, UnknownMembersAreNamedAndTheTextKept) {
  // One wrong letter, or members of a newer version: the plants would be gone at the next save.
  const std::string misspelt =
      R"({"level":9,"worlds":{"0":{"floors":5,"plantz":{"3":[{"level":4}]}}},"futureThing":1})";
  store.SetString("main_game_data", misspelt);
  auto r = Load();
  EXPECT_FALSE(r.clean);
  EXPECT_EQ(r.source, Source::Document);
  EXPECT_EQ(r.data->level, 9);
  EXPECT_EQ(store.GetString(r.preservedKey), misspelt);
  // Joined into one text, so that the order of the notes does not matter and a failure prints them
  // all.
  std::string notes;
  for (const auto& n : r.notes) notes += n + "\n";
  EXPECT_NE(notes.find("$.worlds.0.plantz"), std::string::npos) << notes;
  EXPECT_NE(notes.find("$.futureThing"), std::string::npos) << notes;
}

TEST_F(GameDataLoaderTest, DamagedValuesAreRepairedAndTheTextKept) {
  const std::string damaged = R"({"level":-3,"levelValue":"NaN","crystals":-5,"islands":{"0":{"bubbles":"-Infinity"}},)"
                              R"("worlds":{"0":{"floors":2147483647}}})";
  store.SetString("main_game_data", damaged);
  auto r = Load();
  EXPECT_FALSE(r.clean);
  EXPECT_EQ(r.data->level, 1);
  // An amount that is not a number becomes 0 in a document. The legacy keys have another rule,
  // where the text NaN stands for a fixed amount.
  EXPECT_EQ(r.data->levelValue, 0);
  EXPECT_EQ(r.data->crystals, 0);
  EXPECT_EQ(r.data->currentIsland->bubbles, 0);
  // The floor count is cut to the upper limit rather than reset to the starting value.
  EXPECT_EQ(r.data->currentWorld->floors, GameDataRepairs::kMaxFloors);
  EXPECT_EQ(store.GetString(r.preservedKey), damaged);
  // The state the game saves from it reads cleanly.
  store.SetString("main_game_data", SaveDocument::Write(*r.data));
  // Shows that the repaired values lie inside the limits that the repairs check; otherwise each
  // start would find damage again.
  EXPECT_TRUE(Load().clean);
}

TEST_F(GameDataLoaderTest, ADocumentUnderADamagedKeyIsReadAndKept) {
  const std::string text = SaveDocument::Write(*Load().data);
  auto d = SaveDocument::Read(text).data;
  d->level = 31;
  const std::string stored = SaveDocument::Write(*d);
  // Two keys differ from main_game_data in letter case and the third has two wrong characters; all
  // are accepted. Further down, main_game_date_x has one wrong character and two extra ones, and
  // is not taken.
  for (const char* key : {"main_Game_data", "MAIN_GAME_DATA", "main_gam3_dat4"}) {
    // Removes the key and the preserved copy of the previous round, so that each spelling is tried
    // alone.
    store.DeleteAll();
    store.SetString(key, stored);
    store.SetString("json_data_backup", stored);  // a document under an unrelated key is not taken
    const auto r = Load();
    EXPECT_EQ(r.source, Source::Document) << key;
    EXPECT_EQ(r.data->level, 31) << key;
    EXPECT_FALSE(r.clean) << key;
    EXPECT_EQ(store.GetString(r.preservedKey), stored) << key;
    // The document stays under its damaged key as well; loading copies it and does not move it.
    EXPECT_EQ(store.GetString(key), stored) << key;
  }
  store.DeleteAll();
  store.SetString("json_data_backup", stored);
  store.SetString("main_game_date_x", stored);
  EXPECT_EQ(Load().source, Source::Port);
}

TEST_F(GameDataLoaderTest, AStoredGameThatCannotBeReadIsRefused) {
  store.MarkUnreadable("main_game_data");
  // A value that the store holds but cannot hand over is not treated like a missing one. The
  // result still carries a new-game state at level 1, so the refusal is what tells the two apart.
  const auto r = Load();
  EXPECT_FALSE(r.refusal.empty());
  EXPECT_FALSE(r.clean);
  EXPECT_EQ(r.data->level, 1);
  // Loading does not clear the condition: a second attempt is refused as well.
  EXPECT_TRUE(Load().refusal.size() > 0);
}

TEST_F(GameDataLoaderTest, LookingOnlyWritesNothing) {
  struct Row {
    KeyValueStore::Value stored;
    bool hasData;
  } rows[] = {{std::string("{oops"), false}, {std::string(R"({"level":"x"})"), true}, {int32_t{5}, false}};
  for (const Row& row : rows) {
    store.DeleteAll();
    // This save and the one below settle the test's own writes, so a pending change found after
    // Load can come from Load alone.
    ASSERT_TRUE(store.Save());
    // The variant decides the type that is stored: two rows are texts and the last one is an
    // integer.
    if (auto* s = std::get_if<std::string>(&row.stored)) store.SetString("main_game_data", *s);
    if (auto* i = std::get_if<int32_t>(&row.stored)) store.SetInt("main_game_data", *i);
    ASSERT_TRUE(store.Save());
    const auto r = Load({.preserveUnreadable = false});
    EXPECT_FALSE(r.clean);
    EXPECT_TRUE(r.preservedKey.empty());
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(store.Keys().size(), 1u);
    // Broken JSON and the integer yield no document at all, whereas an object with one unusable
    // member still counts as one.
    EXPECT_EQ(r.source == Source::Document, row.hasData);
  }
  // The same non-text value, when the game loads it, is kept as its text.
  const auto r = Load();
  // The integer 5 of the last row is still stored, now met with preserving switched on.
  EXPECT_EQ(store.GetString(r.preservedKey), "5");
}

TEST_F(GameDataLoaderTest, EmptyDocumentTextLeadsToThePort) {
  // Blank text counts as no document: nothing is preserved and the legacy keys are read. The
  // amounts expected below are those the port gives for NaN, which proves that it ran.
  for (const char* text : {"", "  \n"}) {
    store.SetString("main_game_data", text);
    store.SetString("bubbles", "NaN");
    store.SetString("levelValue", "NaN");
    const auto r = Load();
    EXPECT_EQ(r.source, Source::Port);
    EXPECT_TRUE(r.preservedKey.empty());
    EXPECT_EQ(r.data->currentIsland->bubbles, 104054280.0);
    EXPECT_EQ(r.data->levelValue, 100000000.0);
  }
}

TEST_F(GameDataLoaderTest, LegacyFileThenItsBackupKey) {
  const std::string good = test::NrbfString(R"({"level":8})");
  // The levels tell the sources apart: 8 comes from the file, 5 from the backup key and 1 from a
  // new game. The backup is used just when the file exists but cannot be read, and a backup that
  // is empty or broken as well leaves the port.
  struct Row {
    const char* name;
    std::string file;
    std::string backup;
    Source source;
    int32_t level;
  } rows[] = {
      {"readable file", good, R"({"level":5})", Source::LegacyFile, 8},
      {"truncated file", good.substr(0, good.size() - 3), R"({"level":5})", Source::BackupKey, 5},
      {"file with a bad length", good.substr(0, 22) + "\x7f" + good.substr(23), R"({"level":5})", Source::BackupKey, 5},
      {"file holding no document", test::NrbfString("{level"), R"({"level":5})", Source::BackupKey, 5},
      {"empty file", "", R"({"level":5})", Source::BackupKey, 5},
      {"truncated file, empty backup", good.substr(0, 10), "", Source::Port, 1},
      {"truncated file, unreadable backup", good.substr(0, 10), "{", Source::Port, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WriteLegacyFile(row.file);
    store.SetString("game_data_backup", row.backup);
    const auto r = Load();
    EXPECT_EQ(r.source, row.source);
    EXPECT_EQ(r.data->level, row.level);
    // Even a readable legacy file is not a clean load, since the main document is still missing.
    // Load does not store one either, so the next row goes through the legacy sources again.
    EXPECT_FALSE(r.clean);
    EXPECT_TRUE(r.preservedKey.empty());
    EXPECT_TRUE(fs::exists(dir / "GameData.bin"));  // never deleted
    EXPECT_EQ(store.GetString("game_data_backup"), row.backup);
  }
  // No data folder: the legacy file is not looked for, and the backup key alone is not a source.
  EXPECT_EQ(GameDataLoader::Load(store, "").source, Source::Port);
}

TEST_F(GameDataLoaderTest, ReadableDocumentCheck) {
  EXPECT_EQ(GameDataLoader::Unreadable(R"({"level":3})"), "");
  // The check is stricter than Load: the last text, with a word as its level, is called unreadable
  // here, although Load would still use the rest of such a document.
  for (const char* text : {"", " ", "{", "[]", "null", R"({"level":"x"})"}) {
    EXPECT_NE(GameDataLoader::Unreadable(text), "") << text;
  }
}

}  // namespace
}  // namespace verdelle
