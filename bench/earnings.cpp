// The earnings step of one frame over 3 worlds x 1,000 plant records, beside
// a plain loop over as many floats (the least a frame step can cost), with
// the heap allocations per frame counted (there must be none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "core/GameData.h"
#include "core/Main.h"
#include "core/SceneViews.h"
#include "economy/Earnings.h"
#include "garden/PlantLevels.h"

// GCC cannot see that these new and delete replace each other as a pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace verdelle {
namespace {

constexpr int kWorlds = 3;
constexpr int kRecordsPerWorld = 1000;
constexpr int kKinds = 50;  // 20 copies of each kind per world
constexpr float kFrame = 1.0f / 60.0f;

class QuietPlant : public PlantView {
 public:
  void PlayProductionEffect(double amount) override { benchmark::DoNotOptimize(amount); }
};

// A late game: every world full of grown plants, those of world 0 on screen,
// a decoration set that the tick reads (powers 7, 8, 9 and 14), a running
// multiplier and the fertiliser.
struct Garden {
  QuietPlant view;

  Garden() {
    Main::data = std::make_unique<GameData>();
    GameData& d = *Main::data;
    d.worlds.emplace();
    d.islands.emplace();
    auto island = std::make_shared<GameData_Island>();
    island->boosterProduction = 3.0;
    d.islands->set(0, island);
    for (int w = 0; w < kWorlds; ++w) {
      auto world = std::make_shared<GameData_World>();
      for (int i = 0; i < kRecordsPerWorld; ++i) {
        auto p = std::make_shared<PlantData>();
        p->index = 40 * w + i % kKinds;
        p->level = 1 + i % 50;
        p->value = PlantLevels::GetValue(p->index, p->level);
        if (w == 0) p->plant = &view;
        world->AddPlantData(p);
      }
      d.worlds->set(w, world);
    }
    d.currentWorld = d.World(0);
    d.currentIsland = d.Island(0);
    for (int power : {7, 8, 9, 14}) {
      auto dec = std::make_shared<DecorationData>();
      dec->index = power;
      d.currentWorld->AddDecorationData(dec);
    }
    d.multi_10_expiration = DateTime::MaxValue();
  }
  ~Garden() { Main::data.reset(); }
};

void BM_EarningsFrame(benchmark::State& state) {
  Garden garden;
  float now = 0.0f;
  Earnings::UpdateEarnings(*Main::data, now);  // first sight: offsets drawn, worlds recorded
  long allocated = 0;
  long frames = 0;
  for (auto _ : state) {
    now += kFrame;
    const long before = allocations.load(std::memory_order_relaxed);
    Earnings::UpdateEarnings(*Main::data, now);
    allocated += allocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  state.counters["records"] = kWorlds * kRecordsPerWorld;
  state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
  benchmark::DoNotOptimize(Main::data->levelValue);
}
BENCHMARK(BM_EarningsFrame);

// The same step reached as the game reaches it, through the frame event.
void BM_EarningsFrameThroughOnUpdate(benchmark::State& state) {
  Garden garden;
  float now = 0.0f;
  Subscription sub = Main::OnUpdate.Subscribe([&now] { Earnings::UpdateEarnings(*Main::data, now); });
  Main::OnUpdate.Raise();
  long allocated = 0;
  long frames = 0;
  for (auto _ : state) {
    now += kFrame;
    const long before = allocations.load(std::memory_order_relaxed);
    Main::OnUpdate.Raise();
    allocated += allocations.load(std::memory_order_relaxed) - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_EarningsFrameThroughOnUpdate);

// The floor: one comparison per record over a plain array of due times.
void BM_PlainFloatLoop(benchmark::State& state) {
  std::vector<float> due(kWorlds * kRecordsPerWorld);
  for (size_t i = 0; i < due.size(); ++i) due[i] = static_cast<float>(i % 60) / 60.0f + 1.0f;
  float now = 0.0f;
  for (auto _ : state) {
    now += kFrame;
    int ticks = 0;
    for (float& t : due) {
      if (now >= t) {
        t += 1.0f;
        ++ticks;
      }
    }
    benchmark::DoNotOptimize(ticks);
    benchmark::ClobberMemory();
  }
  state.counters["records"] = static_cast<double>(due.size());
}
BENCHMARK(BM_PlainFloatLoop);

}  // namespace
}  // namespace verdelle

BENCHMARK_MAIN();
