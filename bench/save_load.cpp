// Save and load of a late-game state: writing the document, reading it, and
// committing it to the SQLite store.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/SaveDocument.h"
#include "platform/SqliteStore.h"

namespace verdelle {
namespace {

// Builds one large game state and times three things with it: turning it into text, reading that
// text back, and committing the text to a store on disk. LateGameState fills the state from fixed
// formulas, with Utc and Booster as its small helpers. Each benchmark builds its state once before
// the timed loop. The read and commit benchmarks also produce their text there with
// SaveDocument::Write, so only the step under test is measured.
DateTime Utc(int y, int mo, int d, int h, int mi, int s) {
  return DateTime::FromCivilOrMin(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

// The suffix gives keys such as "watering-island0". All boosters made here share one activation
// time and differ only in type, key and level.
std::shared_ptr<GameData_Booster> Booster(BoosterType type, const std::string& key, int32_t level) {
  auto b = std::make_shared<GameData_Booster>();
  b->type = type;
  b->key = key + "-island0";
  b->level = level;
  b->activated = Utc(2024, 6, 1, 8, 30, 0);
  return b;
}

// Three worlds with 200 plant records each, 15 decorations, 50 inventory
// items, every ad counter and every multiplier time set.
std::unique_ptr<GameData> LateGameState() {
  auto d = std::make_unique<GameData>();
  d->tutorialShowed = d->tutorialPlantsDone = d->tutorialLevelUpDone = d->tutorialBoostersDone = true;
  d->tutorialPlantPosition = {1.25f, -3.5f, 0.0f};
  d->firstLaunchTime = Utc(2023, 1, 2, 3, 4, 5);
  // The only time here converted to local time; the others stay in UTC.
  d->giftCollectedTime = Utc(2024, 6, 1, 0, 0, 0).ToLocalTime();
  // The world map has to be created before the loop below can store into it. The islands and
  // inventory items further down follow the same rule.
  d->worlds.emplace();
  for (int w = 0; w < 3; ++w) {
    auto world = std::make_shared<GameData_World>();
    // Dividing by 3 gives worlds 0 and 1 a value with many significant digits, about 4.11522e17
    // for world 0, so the writer has long numbers to format.
    world->OOWEarnings = 1.234567e18 * (w + 1) / 3.0;
    world->floors = 12;
    world->shelf = 3 * w;
    for (int i = 0; i < 5; ++i) {
      auto dec = std::make_shared<DecorationData>();
      // World 0 gets indexes 0 to 4, world 1 gets 5 to 9 and world 2 gets 10 to 14, so no
      // decoration repeats across worlds.
      dec->index = w * 5 + i;
      dec->floor = i;
      dec->place = 2;
      dec->planted = true;
      world->AddDecorationData(dec);
    }
    for (int k = 0; k < 200; ++k) {
      auto p = std::make_shared<PlantData>();
      // The 200 records are 40 kinds with 5 copies each, and plantNumber tells the copies apart.
      // For w = 1 and k = 87 this gives index 47, floor 10, place 7, level 38 and plantNumber 2.
      // No two records of a world share both floor and place.
      p->index = w * 40 + k % 40;
      p->floor = k / 8;
      p->place = k % 8;
      p->level = 1 + k % 50;
      p->plantNumber = k / 40;
      p->planterColor = k % 14;
      p->pattern = k % 5;
      p->planted = true;
      p->value = 104054280.0 * (k + 1) / 7.0;
      world->AddPlantData(p);
    }
    world->plantInfoPositions->set(43, 3);
    d->worlds->set(w, world);
  }
  d->world = 2;
  auto island = std::make_shared<GameData_Island>();
  island->bubbles = 2.5e21 / 3.0;
  island->reloadBoosters = Booster(BoosterType::ReloadBoosters, "reloadBoosters", 12);
  island->watering = Booster(BoosterType::Watering, "watering", 40);
  island->fertilizer = Booster(BoosterType::Fertilizer, "fertilizer", 41);
  island->repellant = Booster(BoosterType::Repellant, "repellant", 42);
  island->offlineEarnings = Booster(BoosterType::OfflineEarnings, "offlineEarnings", 30);
  d->islands.emplace();
  d->islands->set(0, island);
  d->inventoryItems.emplace();
  for (int i = 0; i < 50; ++i) {
    auto item = std::make_shared<GameData_InventoryItem>();
    // Ten type values in turn, so five items of each.
    item->type = static_cast<InventoryItemType>(i % 10);
    d->inventoryItems->push_back(item);
  }
  d->backgroundsBought = {0, 1, 2, 3, 4, 5, 6, 7};
  d->shelvesBought = {0, 1, 3, 4, 5, 6};
  d->decorationsBought = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  d->planterColoursBought = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  d->planterPatternsBought = {0, 1, 2, 3, 4};
  d->level = 420;
  d->levelValue = 8.5e20 / 3.0;
  d->levelValueMax = 1.2e21;
  d->crystals = 12345;
  d->crystals_spent = 678;
  d->crystals_difference = 12000;
  // All four multipliers share one start, and they share an end twelve hours later.
  d->multi_2_activation = d->multi_4_activation = d->multi_10_activation = d->multi_50_activation =
      Utc(2024, 6, 1, 9, 0, 0);
  d->multi_2_expiration = d->multi_4_expiration = d->multi_10_expiration = d->multi_50_expiration =
      Utc(2024, 6, 1, 21, 0, 0);
  // Five prefixes times ten numbers make 50 counters, named like "shelf6". The counts cycle
  // through 0 to 3, so "shelf6" gets 2.
  for (const char* prefix : {"background", "shelf", "decoration", "PlantersColor", "PlantersPattern"})
    for (int i = 0; i < 10; ++i) d->GetAdCount(prefix + std::to_string(i), 3)->gotCount = i % 4;
  d->freeCrystal()->Got();
  d->freeTimeJump();
  d->freeMultiplier();
  return d;
}

void BM_Write(benchmark::State& state) {
  auto data = LateGameState();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = SaveDocument::Write(*data);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["doc_bytes"] = static_cast<double>(bytes);
  // The total is the iteration count times the length of the last text, which holds because the
  // same unchanged state is written each time.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Write)->Unit(benchmark::kMicrosecond);

void BM_Read(benchmark::State& state) {
  auto data = LateGameState();
  // The input comes from the writer itself, so this loop reads exactly the format that BM_Write
  // produces.
  const std::string text = SaveDocument::Write(*data);
  for (auto _ : state) {
    auto result = SaveDocument::Read(text);
    if (!result.data) state.SkipWithError("the document did not read");
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Read)->Unit(benchmark::kMicrosecond);

// The autosave's store half: set the text, commit it in one transaction.
void BM_CommitToSqliteStore(benchmark::State& state) {
  auto data = LateGameState();
  const std::string text = SaveDocument::Write(*data);
  // mkdtemp replaces the six X characters in place, so the string must be writable, and afterwards
  // it holds the real folder name.
  std::string folder = (std::filesystem::temp_directory_path() / "verdelle-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temp folder");
    return;
  }
  {
    // The inner scope destroys the store before its folder is removed below.
    SqliteStore store(folder + "/prefs.sqlite");
    // An error reported before the loop makes the library run it zero times, so a store that did
    // not open gets no writes.
    if (!store.IsOpen()) state.SkipWithError("the store did not open");
    for (auto _ : state) {
      store.SetString("main_game_data", text);
      if (!store.Save()) state.SkipWithError("the commit failed");
    }
  }
  // Removes the folder with everything in it, and is reached after a failed open or commit too.
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CommitToSqliteStore)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace verdelle

BENCHMARK_MAIN();
