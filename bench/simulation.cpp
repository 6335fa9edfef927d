// The balance simulator's pace: simulated hours of each player from a new
// garden, and a day of greedy play from a garden a day old (where a turn
// weighs the most offers). A week of greedy play is what the designers wait for.
#include <benchmark/benchmark.h>

#include "core/MyLog.h"
#include "players/PlaySession.h"
#include "players/Simulation.h"

namespace verdelle {
namespace {

constexpr double kHour = 3600;

void Quiet() {
  MyLog::SetSink([](LogSeverity, const std::string&) {});
}

void PlayHours(benchmark::State& state, const Player& player) {
  Quiet();
  const double hours = static_cast<double>(state.range(0));
  for (auto _ : state) {
    Simulation sim({});
    PlaySession session(sim, player);
    session.PlayUntil(hours * kHour, {});
    benchmark::DoNotOptimize(sim.Measure().level);
  }
  state.counters["simulated_hours_per_s"] =
      benchmark::Counter(hours * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_GreedyHours(benchmark::State& state) { PlayHours(state, Player::Greedy()); }
void BM_TapperHours(benchmark::State& state) { PlayHours(state, Player::Tapper()); }
void BM_IdleHours(benchmark::State& state) { PlayHours(state, Player::Idle()); }
BENCHMARK(BM_GreedyHours)->Arg(1)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TapperHours)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleHours)->Arg(168)->Unit(benchmark::kMillisecond);

// The second day: a bigger garden, more rows, more offers in every turn.
void BM_GreedySecondDay(benchmark::State& state) {
  Quiet();
  for (auto _ : state) {
    state.PauseTiming();
    auto sim = std::make_unique<Simulation>(Simulation::Options{});
    auto session = std::make_unique<PlaySession>(*sim, Player::Greedy());
    session->PlayUntil(24 * kHour, {});
    state.ResumeTiming();
    session->PlayUntil(48 * kHour, {});
    benchmark::DoNotOptimize(sim->Measure().level);
    state.PauseTiming();
    session.reset();
    sim.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GreedySecondDay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace verdelle

BENCHMARK_MAIN();
