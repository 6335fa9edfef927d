// Special-plant insertion, economic ranks, look-ups, the legacy position files
// and attaching catalogue entries to saved records.
#include "garden/PlantInfoManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "garden/PlantLevels.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

// Runs the plant catalogue against a new game. Special plants are recorded per world in
// plantInfoPositions. UpdateValues and LoadPlantInfoPositions insert them into that world's list,
// and every entry's valueIndex then follows from its place in the list, which in turn sets prices
// and production. The file tests put an old position file and progress flags in place first,
// because LoadPlantInfoPositions reads them once, deletes the file it used and writes the result
// to world 0's positions.
class PlantInfoManagerTest : public NewGameFixture {
 protected:
  // The static PlantInfoManager calls in the tests read and change this object's lists, so it has
  // to exist before the first of them.
  PlantInfoManagerTest() : manager(std::move(*CatalogueData::LoadEmbedded().data)) {}
  ~PlantInfoManagerTest() override {
    // `dir` stays empty unless UseDataDir ran, so tests without files delete nothing.
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  // The level that lets the player buy exactly the first `n` kinds of world 0.
  int32_t LevelUnlocking(size_t n) { return manager.world0[n]->levelRequired - 1; }

  // Stops at the end of a list shorter than `count`, so a wrong size shows up as a failed
  // comparison and not as a read past the end.
  std::vector<int32_t> Types(const PlantInfoList& list, size_t count) {
    std::vector<int32_t> out;
    for (size_t i = 0; i < count && i < list.size(); ++i) out.push_back(static_cast<int32_t>(list[i]->type));
    return out;
  }

  std::filesystem::path UseDataDir() {
    // The process id keeps test processes that run at the same time out of each other's files.
    // Within one process the name repeats, so the destructor has to empty it between tests.
    dir = std::filesystem::temp_directory_path() / ("verdelle-catalogue-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Device::SetDataDir(dir.string());
    return dir;
  }

  PlantInfoManager manager;
  std::filesystem::path dir;
};

TEST_F(PlantInfoManagerTest, RanksFollowListPositions) {
  // Worlds 1 and 2 must be owned first, since UpdateValues leaves the ranks of a world that was
  // not bought alone.
  AddWorld(1);
  AddWorld(2);
  for (int w = 0; w < 3; ++w) PlantInfoManager::UpdateValues(w);
  EXPECT_EQ(manager.world0[0]->valueIndex, 0);
  // A rank is the list position plus 40 per world, so the first plant of world 1 has 40 + 0 and
  // that of world 2 has 80 + 0.
  EXPECT_EQ(manager.world1[0]->valueIndex, 40);
  EXPECT_EQ(PlantLevels::GetPrice(manager.world1[0]->valueIndex, 1), 36739279);
  EXPECT_EQ(manager.world2[0]->valueIndex, 80);
  EXPECT_EQ(manager.world2.back()->valueIndex, 80 + static_cast<int32_t>(manager.world2.size()) - 1);
}

TEST_F(PlantInfoManagerTest, EarnedSpecialStandsAfterWhatCanBeBought) {
  // One level short of what entry 3 needs: entries 0 to 2 can be bought, and an earned special
  // goes in right behind them at position 3.
  data().level = LevelUnlocking(3);
  const PlantType fourth = manager.world0[3]->type;
  const double before = PlantLevels::GetPrice(manager.world0[3]->valueIndex, 1);
  EXPECT_EQ(before, PlantLevels::GetPrice(3, 1));

  // The insertion pushes the former entry 3 to position 4. Its rank moves along, so it now costs
  // the price of rank 4.
  PlantInfoManager::InsertPlantInfoValue(*PlantInfoManager::GetSpecialPlantInfo(PlantType::MothOrchid), 0);
  EXPECT_EQ(manager.world0[3]->type, PlantType::MothOrchid);
  EXPECT_EQ(manager.world0[3]->valueIndex, 3);
  EXPECT_EQ(manager.world0[4]->type, fourth);
  EXPECT_EQ(manager.world0[4]->valueIndex, 4);
  EXPECT_EQ(PlantLevels::GetPrice(manager.world0[4]->valueIndex, 1), PlantLevels::GetPrice(4, 1));
  // The insertion is also recorded under the orchid's index, 42. The -1 makes a missing record
  // fail the comparison instead of dereferencing null.
  EXPECT_EQ(world0().plantInfoPositions->get(42) ? *world0().plantInfoPositions->get(42) : -1, 3);

  // A second grant of the same plant changes nothing.
  const size_t size = manager.world0.size();
  PlantInfoManager::InsertPlantInfoValue(*PlantInfoManager::GetSpecialPlantInfo(PlantType::MothOrchid), 0);
  EXPECT_EQ(manager.world0.size(), size);
  EXPECT_EQ(world0().plantInfoPositions->size(), 1u);
}

TEST_F(PlantInfoManagerTest, EachWorldNumbersItsOwnCopyOfASpecial) {
  AddWorld(1);
  data().level = 200;
  const PlantInfo& orchid = *PlantInfoManager::GetSpecialPlantInfo(PlantType::VandaOrchid);
  PlantInfoManager::InsertPlantInfoValue(orchid, 0);
  PlantInfoManager::InsertPlantInfoValue(orchid, 1);
  const PlantInfo* in0 = PlantInfoManager::GetPlantInfo(orchid.index, 0);
  const PlantInfo* in1 = PlantInfoManager::GetPlantInfo(orchid.index, 1);
  ASSERT_TRUE(in0 && in1);
  // Each world's list holds its own object. With a shared one, numbering world 1 would overwrite
  // the rank used in world 0.
  EXPECT_NE(in0, in1);
  // The orchid is the last unlocked entry here, so the returned index lies one past it.
  EXPECT_EQ(in0->valueIndex, PlantInfoManager::GetIndexOfLastUnlockedPlant(0) - 1);
  EXPECT_GE(in1->valueIndex, 40);
  EXPECT_NE(in0->valueIndex, in1->valueIndex);
  // The shared special entry keeps rank 0, because only the copies in the lists are numbered.
  EXPECT_EQ(PlantInfoManager::GetSpecialPlantInfo(PlantType::VandaOrchid)->valueIndex, 0);
}

TEST_F(PlantInfoManagerTest, EqualPositionsAreInsertedInRecordedOrder) {
  world0().plantInfoPositions->set(38, 2);  // recorded first
  world0().plantInfoPositions->set(43, 2);  // recorded later, so it stands first
  // Recorded last but inserted first, as insertion goes by position and only ties follow the
  // recorded order. 39 at 0 gives 39, 0, 1; then 38 at 2 gives 39, 0, 38, 1; then 43 at 2 gives
  // 39, 0, 43, 38, 1. Plain recorded order would end in 39, 0, 1, 43, 38.
  world0().plantInfoPositions->set(39, 0);
  PlantInfoManager::UpdateValues(0);
  EXPECT_EQ(Types(manager.world0, 5), (std::vector<int32_t>{39, 0, 43, 38, 1}));
  EXPECT_EQ(manager.world0[2]->valueIndex, 2);
  EXPECT_EQ(manager.world0[3]->valueIndex, 3);
  // Running it again inserts nothing twice.
  const size_t size = manager.world0.size();
  PlantInfoManager::UpdateValues(0);
  EXPECT_EQ(manager.world0.size(), size);
}

TEST_F(PlantInfoManagerTest, UnknownOrMissingWorlds) {
  EXPECT_EQ(PlantInfoManager::GetPlantInfo(0, 3), nullptr);
  EXPECT_EQ(PlantInfoManager::GetPlantInfo(PlantType::Apples, -1), nullptr);
  EXPECT_FALSE(PlantInfoManager::GetPlantInfos(3).has_value());
  EXPECT_EQ(PlantInfoManager::GetIndexOfLastUnlockedPlant(7), 0);
  EXPECT_FALSE(PlantInfoManager::HasLinesAvailable(1));  // not bought
  // World 1 not bought: its authored ranks stay.
  manager.world1[0]->valueIndex = 99;
  // Renumbering would have turned the 99 into 40, so the 99 shows that the call left the list
  // alone.
  PlantInfoManager::UpdateValues(1);
  EXPECT_EQ(manager.world1[0]->valueIndex, 99);
}

TEST_F(PlantInfoManagerTest, LookUpsFallBackToSpecials) {
  EXPECT_EQ(PlantInfoManager::GetPlantInfo(2, 0)->type, PlantType::AloeVera);
  // Index 38 was never inserted into world 1, so this answer comes from the specials.
  EXPECT_EQ(PlantInfoManager::GetPlantInfo(PlantType::JackBeLittle, 1)->index, 38);
  EXPECT_EQ(PlantInfoManager::GetPlantInfo(62, 0), nullptr);  // an apple is not an indoor plant
  EXPECT_EQ(PlantInfoManager::GetPlantInfo(PlantType::Apples, 1)->index, 62);
  auto copy = PlantInfoManager::GetPlantInfos(0);
  ASSERT_TRUE(copy);
  // The caller gets its own list, so clearing it must not touch the manager's.
  copy->clear();
  EXPECT_FALSE(manager.world0.empty());
}

TEST_F(PlantInfoManagerTest, LinesAvailableNeedLevelMoneyAndNoCopyYet) {
  data().level = 1;
  // Rank 0 costs 33 at level 1: 32 is one short, and exactly 33 is enough.
  island().bubbles = 32;
  EXPECT_FALSE(PlantInfoManager::HasLinesAvailable(0));
  island().bubbles = 33;
  EXPECT_TRUE(PlantInfoManager::HasLinesAvailable(0));
  // With a record of kind 0 added, the same level and money no longer make a line available.
  AddPlant(world0(), 0, 0);
  EXPECT_FALSE(PlantInfoManager::HasLinesAvailable(0));
  // Entry 1 now meets its level, and the money is exactly its price of 443, so a line is available
  // again although kind 0 is still there.
  data().level = manager.world0[1]->levelRequired;
  island().bubbles = PlantLevels::GetPrice(1, 1);
  EXPECT_TRUE(PlantInfoManager::HasLinesAvailable(0));
}

TEST_F(PlantInfoManagerTest, AttachesCatalogueEntriesToSavedRecords) {
  auto plant = AddPlant(world0(), 2, 0);
  // Writing the level directly leaves the value as it was; the load below has to recompute it from
  // rank and level.
  plant->level = 10;
  // No catalogue entry has index 500, so the record must keep its null info and its stored value
  // of 7.
  auto stray = AddPlant(world0(), 500, 7);
  PlaceDecoration(world0(), 9);
  auto badDecoration = std::make_shared<DecorationData>();
  badDecoration->index = 40;
  world0().AddDecorationData(badDecoration);

  manager.LoadPlantInfoPositions();
  EXPECT_EQ(plant->info, PlantInfoManager::GetPlantInfo(2, 0));
  EXPECT_EQ(plant->value, PlantLevels::GetValue(plant->info->valueIndex, 10));
  EXPECT_EQ(stray->info, nullptr);
  EXPECT_EQ(stray->value, 7);
  EXPECT_EQ((*world0().decorations->get(9))->info, &manager.decorations[9]);
  EXPECT_EQ(badDecoration->info, nullptr);
}

// --- legacy position files ----------------------------------------------------------

std::string NrbfString(uint32_t rootId, const std::string& text, bool withEnd = true) {
  // Builds a .NET binary serialization stream that holds a single string: a header record, a
  // string record carrying the root id, and an optional end record.
  std::string b;
  auto int32 = [&](uint32_t v) {
    // Lowest byte first, whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  b.push_back(0x00);
  int32(rootId);
  int32(0xFFFFFFFF);  // header id -1
  int32(1);
  int32(0);
  b.push_back(0x06);
  int32(rootId);
  size_t n = text.size();
  // The length is written in groups of 7 bits, lowest first, with the high bit set while more
  // follow. 237 gives 0xED 0x01. The loop runs at least once, so an empty text still gets its zero
  // byte.
  do {
    uint8_t byte = n & 0x7F;
    n >>= 7;
    if (n) byte |= 0x80;
    b.push_back(static_cast<char>(byte));
  } while (n);
  b += text;
  if (withEnd) b.push_back(0x0B);
  return b;
}

void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
  // The stream closes when the function returns, so the bytes are in the file before the manager
  // looks for it.
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

TEST_F(PlantInfoManagerTest, SpecialPositionsFileReplacesWorld0Positions) {
  const auto folder = UseDataDir();
  // This earlier record must vanish, since the file replaces the positions and does not merge with
  // them.
  world0().plantInfoPositions->set(41, 9);
  // A long text needs a two-byte length.
  std::string json = R"({"43": 4, "38": 4, "x": 1, "40": "5"})";
  // Spaces after the closing brace are valid JSON; they bring the 37 characters to 237, past the
  // 127 that fit in one length byte.
  json += std::string(200, ' ');
  WriteFile(folder / "specialPlantInfoPositions.bin", NrbfString(1, json));
  WriteFile(folder / "plantInfoPositions.bin", "ignored");
  data().level = 1;
  manager.LoadPlantInfoPositions();
  EXPECT_FALSE(std::filesystem::exists(folder / "specialPlantInfoPositions.bin"));
  EXPECT_TRUE(std::filesystem::exists(folder / "plantInfoPositions.bin"));  // only one file per start
  const auto& positions = *world0().plantInfoPositions;
  // Only 43 and 38 remain: "x" is not a numeric key, and the value of "40" is a string.
  ASSERT_EQ(positions.size(), 2u);
  EXPECT_EQ(positions.begin()->first, 43);
  EXPECT_EQ(*positions.get(38), 4);
  // Both want position 4. 43 goes in first, then 38 takes the place and pushes it to 5.
  EXPECT_EQ(manager.world0[4]->type, PlantType::JackBeLittle);
  EXPECT_EQ(manager.world0[5]->type, PlantType::SilverDollarPlant);
}

TEST_F(PlantInfoManagerTest, OldPositionsFileRebuildsFromProgressFlags) {
  const auto folder = UseDataDir();
  // The content does not matter; the presence of this file alone starts the rebuild.
  WriteFile(folder / "plantInfoPositions.bin", "whatever it held");
  device.store.SetInt("halloween_popup_appeared", 1);
  device.store.SetInt("christmas_popup_appeared", 2);  // true only when exactly 1
  device.store.SetInt("DailyRewards-day", 12);
  data().level = LevelUnlocking(3);
  manager.LoadPlantInfoPositions();
  EXPECT_FALSE(std::filesystem::exists(folder / "plantInfoPositions.bin"));
  const auto& positions = *world0().plantInfoPositions;
  ASSERT_EQ(positions.size(), 3u);
  // Three kinds can be bought, so counting starts at 3: 38 gets 3, 43 gets 3 + 1 and 42 gets 3 +
  // 2.
  EXPECT_EQ(*positions.get(38), 3);  // JackBeLittle: no running count added
  EXPECT_EQ(*positions.get(43), 4);  // SilverDollarPlant, day >= 5
  EXPECT_EQ(*positions.get(42), 5);  // MothOrchid, day >= 10
  EXPECT_EQ(Types(manager.world0, 6)[3], 38);
}

TEST_F(PlantInfoManagerTest, DailyLoopEarnsEveryDailyPlant) {
  const auto folder = UseDataDir();
  WriteFile(folder / "plantInfoPositions.bin", "");
  // No day is set, so the finished loop alone has to earn the daily plants.
  device.store.SetInt("DailyRewards-loop", 1);
  device.store.SetInt("valentine_popup_appeared", 1);
  world0().plantInfoPositions->set(61, 0);  // already recorded: keeps its value
  data().level = 1;
  manager.LoadPlantInfoPositions();
  const auto& positions = *world0().plantInfoPositions;
  EXPECT_EQ(positions.size(), 6u);
  EXPECT_EQ(*positions.get(61), 0);
  EXPECT_EQ(*positions.get(43), 2);  // the valentine plant took count 0
  // Counting starts at 1 here, so 43 gets 1 + 1 and 40 gets 1 + 5. Plant 61 uses up a count too,
  // although its recorded 0 stays.
  EXPECT_EQ(*positions.get(40), 6);
}

TEST_F(PlantInfoManagerTest, UnreadableSpecialPositionsFileIsRebuiltFromProgress) {
  const auto folder = UseDataDir();
  // The stream itself is well formed; reading fails only at the JSON text inside it.
  WriteFile(folder / "specialPlantInfoPositions.bin", NrbfString(1, "not json"));
  device.store.SetInt("halloween_popup_appeared", 1);
  manager.LoadPlantInfoPositions();
  // The file is deleted even though it could not be used, so the next start does not try it again.
  EXPECT_FALSE(std::filesystem::exists(folder / "specialPlantInfoPositions.bin"));
  EXPECT_TRUE(world0().plantInfoPositions->contains(38));
}

}  // namespace
}  // namespace verdelle
