// Pad, bass, a marimba-like melody and a soft shaker, written as note tables.
#include "services/MusicTrack.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "services/SoundBank.h"
#include "services/SoundSynth.h"

namespace verdelle {
namespace {

using W = SoundSynth::Wave;
using E = SoundSynth::Envelope;

// Chord per bar (MIDI notes of the triad, root first): C Am F G C Em F G.
// clang-format off
constexpr std::array<std::array<int, 3>, MusicTrack::kBars> kChords{{
    {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
    {60, 64, 67}, {52, 55, 59}, {53, 57, 60}, {55, 59, 62},
}};
// clang-format on

// Melody in eighth notes, 8 per bar; 0 is a rest. Pentatonic, mostly chord tones.
constexpr std::array<std::array<int, 8>, MusicTrack::kBars> kMelody{{
    {76, 0, 79, 0, 81, 79, 76, 0},
    {76, 0, 72, 0, 74, 0, 72, 69},
    {72, 0, 74, 76, 0, 74, 72, 0},
    {74, 0, 79, 0, 76, 0, 74, 0},
    {76, 0, 79, 0, 84, 81, 79, 0},
    {79, 0, 76, 0, 74, 76, 71, 0},
    {72, 0, 69, 72, 74, 0, 76, 0},
    {74, 0, 72, 0, 74, 0, 0, 0},
}};

}  // namespace

std::vector<float> MusicTrack::Samples() {
  const float beat = 60.0f / kBeatsPerMinute;
  const float bar = 4 * beat;
  const float loop = LoopSeconds();
  const float tail = 2.0f;
  SoundSynth s(loop + tail, 97);
  for (int b = 0; b < kBars; ++b) {
    const float t0 = static_cast<float>(b) * bar;
    for (int n : kChords[static_cast<size_t>(b)])
      s.Tone(t0, bar + 0.4f, NoteHz(static_cast<float>(n)), NoteHz(static_cast<float>(n)), 0.08f, W::Triangle,
             E{0.35f, 0.4f, 0.5f});
    const float root = NoteHz(static_cast<float>(kChords[static_cast<size_t>(b)][0] - 12));
    s.Tone(t0, beat * 1.8f, root, root, 0.32f, W::Sine, E{0.01f, 2.5f, 0.2f});
    s.Tone(t0 + 2 * beat, beat * 1.8f, root, root, 0.24f, W::Sine, E{0.01f, 2.5f, 0.2f});
    for (int i = 0; i < 8; ++i) {
      const int n = kMelody[static_cast<size_t>(b)][static_cast<size_t>(i)];
      const float t = t0 + static_cast<float>(i) * beat / 2;
      if (n != 0)
        s.Tone(t, 0.7f, NoteHz(static_cast<float>(n)), NoteHz(static_cast<float>(n)), 0.22f, W::Sine,
               E{0.004f, 5.0f, 0.15f}, 0.45f);
      if (i % 2 == 1) s.Noise(t, 0.06f, 8000, 7000, 0.05f, E{0.003f, 40, 0.02f}, 1.5f);
    }
  }
  s.Echo(beat * 0.75f, 0.28f, 0.25f);
  std::vector<float>& out = s.samples();
  const size_t n = static_cast<size_t>(loop * SoundSynth::kSampleRate);
  for (size_t i = n; i < out.size(); ++i) out[i - n] += out[i];
  out.resize(n);
  // Peak scaling only: the ends are part of the loop and must not be faded.
  float m = 0;
  for (float v : out) m = std::max(m, std::fabs(v));
  if (m > 0)
    for (float& v : out) v *= 0.6f / m;
  return std::move(out);
}

}  // namespace verdelle
