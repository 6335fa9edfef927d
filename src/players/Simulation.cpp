// Starting, stepping and pausing the simulated game.
#include "players/Simulation.h"

#include <cstdlib>

#include "core/GameDataLoader.h"
#include "core/Main.h"
#include "core/MyLog.h"
#include "events/DailyRewards.h"
#include "garden/PlantInfoManager.h"
#include "services/Wiring.h"

namespace verdelle {
namespace {

// No run can go on without plant kinds, so a catalogue that fails to load ends the process after
// logging why.
std::unique_ptr<PlantInfoManager> FreshCatalogue() {
  auto loaded = CatalogueData::LoadEmbedded();
  if (!loaded.data) {
    MyLog::LogError("the plant catalogue cannot be used: {0}", loaded.error);
    std::abort();
  }
  return std::make_unique<PlantInfoManager>(std::move(*loaded.data));
}

}  // namespace

DateTime Simulation::StartTime(const std::string& document) {
  const DateTime start = FakeClock().UtcNow();
  if (document.empty()) return start;
  // The document is read through a store of its own, so finding the start time leaves the device's
  // store untouched.
  MemoryStore scratch;
  scratch.SetString(GameDataLoader::kDocumentKey, document);
  GameDataLoader::Options o;
  o.preserveUnreadable = false;
  const GameDataLoader::Result r = GameDataLoader::Load(scratch, "", o);
  DateTime latest = start;
  if (r.data->worlds) {
    // The latest stamp of all worlds wins, compared in UTC. With stamps one and three days past
    // the default start, the clock begins at three days; stamps before that start change nothing.
    for (const auto& [number, world] : *r.data->worlds)
      if (world && world->OOWTimestamp.ToUniversalTime() > latest) latest = world->OOWTimestamp.ToUniversalTime();
  }
  return latest;
}

Simulation::Simulation(const Options& options) : device_(options.seed) {
  // Every run starts from the built-in configuration and fresh services, as a new process does.
  Wiring::ResetServices();
  // The clock and the save are in place before the wiring and Main are built, so anything these
  // read while starting sees the right time and document.
  device_.clock.Set(StartTime(options.document));
  if (!options.document.empty()) {
    device_.store.SetString(GameDataLoader::kDocumentKey, options.document);
    device_.store.Save();
  }
  catalogue_ = FreshCatalogue();
  wiring_ = std::make_unique<Wiring>();
  main_ = std::make_unique<Main>(wiring_->Hooks());
  // The calendar comes into being with the game's screens, as the scene's does.
  DailyRewards::StampInstallDay(device_.clock.Now());
  // Built last, because its constructor reads Main::data and the catalogue.
  garden_ = std::make_unique<HeadlessGarden>();
}

Simulation::~Simulation() {
  // Released by hand in reverse order of building: the members' own destructors would run only
  // after this body, too late for ResetServices to come last.
  garden_.reset();
  main_.reset();
  wiring_.reset();
  catalogue_.reset();
  Wiring::ResetServices();
}

// A frame never runs while the game is paused: stepping while away returns first. The clock moves
// before the tick, so the rules see the time at the frame's end.
void Simulation::Step(float dt) {
  if (away_) Return();
  device_.clock.Advance(TimeSpan::FromSeconds(dt));
  seconds_ += dt;
  main_->Tick(dt);
}

void Simulation::Leave() {
  // A second call must not stamp again, or the away period would start later than it did.
  if (away_) return;
  away_ = true;
  main_->OnApplicationPause(true);
  // The away period starts now.
  if (GameData_World* world = Main::data->currentWorld) world->OOWTimestamp = device_.clock.UtcNow();
  // Saved after the stamp, so the stored document carries the start of the away period.
  Main::SaveGameData();
}

// No tick runs here; only the clock and the elapsed seconds move, by the same span.
void Simulation::Pass(TimeSpan span) {
  device_.clock.Advance(span);
  seconds_ += span.TotalSeconds();
}

void Simulation::Return() {
  if (!away_) return;
  away_ = false;
  main_->OnApplicationPause(false);
  garden_->Returned();
}

ProgressRow Simulation::Measure() const { return ProgressRow::Of(*Main::data, seconds_); }

}  // namespace verdelle
