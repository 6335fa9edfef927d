// A game process for the crash test: loads the state as the game does, then
// autosaves in a loop, each save with a higher counter, until it is killed.
//   verdelle_crashtest DIR          load, report, then save forever
//   verdelle_crashtest DIR --check  load, report and exit
//   verdelle_crashtest DIR --backups  make copies in DIR/backups forever, each
//                                   kBackupBytes long and ending in "}", saying
//                                   "copied ID" after each
// Lines on stdout: "loaded N whole" or "loaded N broken: why", then
// "committed N" after every save that reached the disk.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/GameDataLoader.h"
#include "core/Main.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/SaveBackups.h"
#include "platform/SqliteStore.h"
#include "services/Wiring.h"

namespace verdelle {
namespace {

// Enough plant records that a save takes a while, so kills land inside saves;
// spread over kinds 1 to 20, as many copies each as a garden can hold.
constexpr int kPlants = 2000;
constexpr int kKinds = 20;

void Say(const std::string& line) {
  const std::string text = line + "\n";
  // Unbuffered, so a line is on disk the moment it is written.
  if (write(STDOUT_FILENO, text.data(), text.size()) < 0) _exit(3);
}

size_t PlantCount(const GameData_World& w, int32_t counter, bool& valuesMatch) {
  size_t n = 0;
  valuesMatch = true;
  for (const auto& [kind, list] : *w.plants) {
    if (!list) continue;
    for (const auto& p : *list) {
      ++n;
      if (kind >= 1 && p && p->plantNumber != counter) valuesMatch = false;
    }
  }
  return n;
}

// A whole state holds every value of one save: the counter in three places
// and in every added plant record (its plantNumber: the catalogue recomputes
// `value` at load).
std::string Broken(const GameData& d) {
  for (const auto& key : Device::store().Keys()) {
    if (key.starts_with(GameDataLoader::kUnreadablePrefix)) return "the stored document was unreadable";
  }
  const int32_t c = d.crystals;
  if (c == 0) return {};
  bool valuesMatch = false;
  const size_t plants = PlantCount(*d.currentWorld, c, valuesMatch);
  if (plants != kPlants + 1) return "plant records missing: " + std::to_string(plants);
  if (!valuesMatch) return "plant values from another save";
  if (d.levelValue != 2.0 * c || d.currentIsland->bubbles != c) {
    return "counters from different saves: levelValue " + std::to_string(d.levelValue) + ", bubbles " +
           std::to_string(d.currentIsland->bubbles);
  }
  return {};
}

void Stamp(GameData& d, int32_t counter) {
  d.crystals = counter;
  d.levelValue = 2.0 * counter;
  d.currentIsland->bubbles = counter;
  for (int32_t kind = 1; kind <= kKinds; ++kind) {
    if (auto* list = d.currentWorld->plants->get(kind); list && *list) {
      for (auto& p : **list) p->plantNumber = counter;
    }
  }
}

int Run(const std::string& dir, bool checkOnly) {
  SqliteStore store(DataFolder::StorePath(dir));
  if (!store.IsOpen()) return 2;
  Device::Install(nullptr, &store, nullptr);
  Device::SetDataDir(dir);
  // Started as the game starts, without the earnings step and the service
  // steps: a frame must change nothing but what Stamp writes.
  Wiring wiring(Wiring::Options{.earnings = false, .services = false});
  Main main(wiring.Hooks());
  GameData& d = *Main::data;
  const std::string broken = Broken(d);
  Say("loaded " + std::to_string(d.crystals) + (broken.empty() ? " whole" : " broken: " + broken));
  if (checkOnly || !broken.empty()) return broken.empty() ? 0 : 1;
  if (d.crystals == 0) {
    for (int i = 0; i < kPlants; ++i) {
      auto p = std::make_shared<PlantData>();
      p->index = 1 + i % kKinds;
      p->floor = i / 10;
      p->place = i % 10;
      p->level = i % 50;
      d.currentWorld->AddPlantData(std::move(p));
    }
  }
  for (int32_t counter = d.crystals + 1;; ++counter) {
    Stamp(d, counter);
    main.Tick(5.0f);  // the autosave task saves on this frame
    if (!store.HasPendingChanges()) Say("committed " + std::to_string(counter));
  }
}

// Large enough that kills land inside the writing of a copy.
constexpr size_t kBackupBytes = 4u << 20;

int MakeBackups(const std::string& dir) {
  FakeClock clock;
  Device::Install(&clock, nullptr, nullptr);
  SaveBackups backups(dir);
  // An hour of play after the last copy of the run before.
  if (const auto copies = backups.List(); !copies.empty()) clock.Set(copies.front().when);
  for (int n = 0;; ++n) {
    clock.Advance(TimeSpan::FromHours(1));
    std::string text = "{\"n\":" + std::to_string(n) + ",\"pad\":\"";
    text.resize(kBackupBytes - 2, 'x');
    text += "\"}";
    const std::string id = backups.Make(text, SaveBackups::Reason::Hourly);
    if (id.empty()) return 1;
    Say("copied " + id);
  }
}

}  // namespace
}  // namespace verdelle

int main(int argc, char** argv) {
  if (argc > 2 && std::string(argv[2]) == "--backups") return verdelle::MakeBackups(argv[1]);
  if (argc < 2) {
    std::fprintf(stderr, "usage: verdelle_crashtest DIR [--check]\n");
    return 2;
  }
  return verdelle::Run(argv[1], argc > 2 && std::string(argv[2]) == "--check");
}
