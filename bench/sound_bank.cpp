// Synthesising the game's sounds, which happens once at every start.
#include <benchmark/benchmark.h>

#include "services/SoundBank.h"

namespace verdelle {
namespace {

// Times SoundBank::Samples in two benchmarks, one running through each clip but the music and one
// for the music alone. An iteration here covers the whole set of effects, so its time is their
// sum, not a time per clip.
void BM_SynthesiseEveryEffect(benchmark::State& state) {
  for (auto _ : state)
    for (int32_t i = 0; i < kSoundClipCount; ++i)
      if (static_cast<SoundClip>(i) != SoundClip::music)
        benchmark::DoNotOptimize(SoundBank::Samples(static_cast<SoundClip>(i)));
}
BENCHMARK(BM_SynthesiseEveryEffect)->Unit(benchmark::kMillisecond);

void BM_SynthesiseMusic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SoundBank::Samples(SoundClip::music));
}
BENCHMARK(BM_SynthesiseMusic)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace verdelle

BENCHMARK_MAIN();
