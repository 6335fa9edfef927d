// Short effect clips: soft, rounded sounds for a friendly garden game.
#include "services/SoundBank.h"

#include <array>
#include <cmath>
#include <optional>

#include "platform/WavWriter.h"
#include "services/MusicTrack.h"
#include "services/SoundSynth.h"

namespace verdelle {
namespace {

using W = SoundSynth::Wave;
using E = SoundSynth::Envelope;

// Makes the game's effect clips from code: each recipe creates a SoundSynth with its own length
// and seed, mixes tones and noise into it, in some cases adds an echo, then calls Finish and moves
// the samples out. Finish must come last, since it scales the complete mix and fades its ends.
// Samples picks the recipe for a clip; Wav converts the result to WAV data on first use and keeps
// it.
std::vector<float> Click() {
  SoundSynth s(0.07f, 3);
  s.Tone(0, 0.06f, 1400, 700, 1.0f, W::Sine, E{0.001f, 60, 0.01f});
  s.Noise(0, 0.015f, 4000, 2500, 0.5f, E{0.0005f, 200, 0.005f});
  s.Finish(0.7f);
  return std::move(s.samples());
}

std::vector<float> Collect() {
  SoundSynth s(0.6f, 5);
  s.Tone(0.00f, 0.35f, NoteHz(88), NoteHz(88), 0.7f, W::Sine, E{0.002f, 9, 0.05f}, 0.6f);
  // Starts while the first note still sounds, five semitones higher (88 to 93); the triangle tone
  // below doubles it an octave lower (81).
  s.Tone(0.08f, 0.45f, NoteHz(93), NoteHz(93), 0.8f, W::Sine, E{0.002f, 7, 0.08f}, 0.6f);
  s.Tone(0.08f, 0.45f, NoteHz(81), NoteHz(81), 0.25f, W::Triangle, E{0.002f, 7, 0.08f});
  s.Echo(0.09f, 0.3f, 0.35f);
  s.Finish(0.8f);
  return std::move(s.samples());
}

std::vector<float> Error() {
  SoundSynth s(0.34f, 7);
  // Both notes slide down one semitone. The second starts four semitones below the first (57, then
  // 53), after a gap of 0.02 s.
  s.Tone(0.00f, 0.13f, NoteHz(57), NoteHz(56), 0.8f, W::Soft, E{0.004f, 6, 0.03f});
  s.Tone(0.15f, 0.18f, NoteHz(53), NoteHz(52), 0.8f, W::Soft, E{0.004f, 6, 0.05f});
  s.Finish(0.6f);
  return std::move(s.samples());
}

std::vector<float> Whoosh() {
  SoundSynth s(0.4f, 11);
  s.Noise(0, 0.38f, 400, 2600, 1.0f, E{0.15f, 3, 0.2f}, 0.9f);
  s.Noise(0, 0.38f, 300, 1200, 0.6f, E{0.12f, 4, 0.22f}, 1.5f);
  s.Finish(0.55f);
  return std::move(s.samples());
}

std::vector<float> PlacePlant() {
  SoundSynth s(0.3f, 13);
  s.Tone(0, 0.22f, 160, 55, 1.0f, W::Sine, E{0.002f, 14, 0.05f});
  s.Noise(0, 0.12f, 900, 400, 0.5f, E{0.001f, 30, 0.04f}, 0.8f);
  s.Tone(0.05f, 0.1f, NoteHz(79), NoteHz(84), 0.25f, W::Sine, E{0.002f, 25, 0.03f});
  s.Finish(0.8f);
  return std::move(s.samples());
}

std::vector<float> Upgrade() {
  SoundSynth s(0.55f, 17);
  const std::array<int, 4> notes{72, 76, 79, 84};
  for (size_t i = 0; i < notes.size(); ++i)
    s.Tone(0.06f * static_cast<float>(i), 0.3f, NoteHz(notes[i]), NoteHz(notes[i]), 0.7f, W::Triangle,
           E{0.003f, 9, 0.06f}, 0.3f);
  s.Tone(0, 0.5f, NoteHz(60), NoteHz(72), 0.2f, W::Sine, E{0.05f, 3, 0.15f});
  s.Finish(0.8f);
  return std::move(s.samples());
}

std::vector<float> LevelUp() {
  SoundSynth s(1.3f, 19);
  const std::array<int, 4> notes{72, 76, 79, 84};
  for (size_t i = 0; i < notes.size(); ++i)
    s.Tone(0.1f * static_cast<float>(i), 0.25f, NoteHz(notes[i]), NoteHz(notes[i]), 0.6f, W::Triangle,
           E{0.004f, 6, 0.05f}, 0.4f);
  // The held chord enters while the last arpeggio note (0.3 to 0.55 s) still sounds. It ends at
  // 1.22 s, which leaves 0.08 s of the buffer for the echo.
  for (int n : {72, 76, 79, 84, 88})
    s.Tone(0.42f, 0.8f, NoteHz(n), NoteHz(n), 0.3f, W::Triangle, E{0.01f, 3, 0.3f}, 0.35f);
  s.Noise(0.42f, 0.6f, 6000, 9000, 0.12f, E{0.02f, 5, 0.2f}, 2.0f);
  s.Echo(0.12f, 0.3f, 0.3f);
  s.Finish(0.8f);
  return std::move(s.samples());
}

std::vector<float> UnlockFloor() {
  SoundSynth s(1.2f, 23);
  // A swell without decay: it reaches full gain at 0.3 s and its release begins at 0.35 s (0.5 -
  // 0.15), just as the chord and the low thump strike.
  s.Noise(0, 0.5f, 300, 3000, 0.4f, E{0.3f, 0, 0.15f}, 1.0f);
  for (int n : {67, 71, 74, 79}) s.Tone(0.35f, 0.8f, NoteHz(n), NoteHz(n), 0.35f, W::Sine, E{0.005f, 3.5f, 0.3f}, 0.7f);
  s.Tone(0.35f, 0.3f, 110, 60, 0.5f, W::Sine, E{0.002f, 10, 0.1f});
  s.Echo(0.11f, 0.35f, 0.3f);
  s.Finish(0.8f);
  return std::move(s.samples());
}

std::vector<float> Notification() {
  SoundSynth s(0.55f, 29);
  s.Tone(0.00f, 0.2f, NoteHz(79), NoteHz(79), 0.7f, W::Sine, E{0.002f, 8, 0.04f}, 0.5f);
  s.Tone(0.12f, 0.4f, NoteHz(84), NoteHz(84), 0.8f, W::Sine, E{0.002f, 6, 0.1f}, 0.5f);
  s.Finish(0.75f);
  return std::move(s.samples());
}

// Leafy taps: a pitched pop with a breath of rustle, four pitches.
std::vector<float> TapPlant(int variant) {
  static constexpr std::array<float, 4> kPitch{520, 600, 680, 760};
  SoundSynth s(0.16f, 31 + static_cast<uint32_t>(variant));
  // The modulo keeps the index inside the table. Variant 0 gives 520 Hz, so its tone drops from
  // 728 Hz to 520 Hz.
  const float f = kPitch[static_cast<size_t>(variant) % kPitch.size()];
  s.Tone(0, 0.12f, f * 1.4f, f, 0.9f, W::Sine, E{0.001f, 30, 0.03f});
  s.Noise(0, 0.1f, 2500, 1500, 0.35f, E{0.002f, 25, 0.04f}, 0.7f);
  s.Finish(0.65f);
  return std::move(s.samples());
}

std::vector<float> Repellant() {
  SoundSynth s(0.6f, 37);
  s.Noise(0.0f, 0.25f, 7000, 6000, 1.0f, E{0.01f, 2, 0.06f}, 0.7f);
  s.Noise(0.3f, 0.28f, 7000, 5500, 1.0f, E{0.01f, 2, 0.1f}, 0.7f);
  s.Finish(0.5f);
  return std::move(s.samples());
}

// Bubbles rising in water, two seconds that loop without a seam: every bubble
// ends before the buffer does.
std::vector<float> BoosterFertilizer() {
  SoundSynth s(2.0f, 41);
  uint32_t r = 12345;
  auto next = [&r] {
    // A linear congruential step on unsigned values, where wraparound is well defined. The top 24
    // bits fit a float exactly, so next() stays from 0 up to but not including 1.
    r = r * 1664525u + 1013904223u;
    return static_cast<float>(r >> 8) / 16777216.0f;
  };
  for (int i = 0; i < 22; ++i) {
    // The latest possible end is 1.85 + 0.08 + 0.05 = 1.98 s, inside the 2 s buffer. Raising any
    // of these can cut a bubble at the loop point.
    const float start = next() * 1.85f;
    const float f = 300 + next() * 700;
    s.Tone(start, 0.08f + next() * 0.05f, f, f * 2.2f, 0.4f + next() * 0.4f, W::Sine, E{0.002f, 20, 0.02f});
  }
  // The zero envelope means constant gain, so this quiet bed fills the whole loop.
  s.Noise(0, 2.0f, 500, 500, 0.08f, E{0, 0, 0}, 0.6f);
  s.Finish(0.45f);
  return std::move(s.samples());
}

}  // namespace

// Twelve notes double the frequency: 81 gives 440 * 2 = 880 Hz, 57 gives 220 Hz.
float NoteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

std::vector<float> SoundBank::Samples(SoundClip clip) {
  switch (clip) {
    case SoundClip::click: return Click();
    case SoundClip::collect: return Collect();
    case SoundClip::error: return Error();
    case SoundClip::whoosh: return Whoosh();
    case SoundClip::placePlant: return PlacePlant();
    case SoundClip::upgrade: return Upgrade();
    case SoundClip::levelUp: return LevelUp();
    case SoundClip::unlockFloor: return UnlockFloor();
    case SoundClip::notification: return Notification();
    case SoundClip::tapPlant1: return TapPlant(0);
    case SoundClip::tapPlant2: return TapPlant(1);
    case SoundClip::tapPlant3: return TapPlant(2);
    case SoundClip::tapPlant4: return TapPlant(3);
    case SoundClip::repellant: return Repellant();
    case SoundClip::boosterFertilizer: return BoosterFertilizer();
    case SoundClip::music: return MusicTrack::Samples();
  }
  return {};
}

const std::string& SoundBank::Wav(SoundClip clip) {
  static std::array<std::optional<std::string>, kSoundClipCount> cache;
  auto& slot = cache[static_cast<size_t>(clip)];
  // A filled slot is not replaced, so the returned reference stays valid between calls. The clip's
  // value is the index and must lie below kSoundClipCount.
  if (!slot) slot = WavWriter::Write(Samples(clip), SoundSynth::kSampleRate);
  return *slot;
}

}  // namespace verdelle
