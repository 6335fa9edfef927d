// Every clip is synthesised, in range, and written as a playable WAV file.
#include "services/SoundBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "services/MusicTrack.h"
#include "services/SoundSynth.h"

namespace verdelle {
namespace {

uint32_t Read32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + static_cast<size_t>(i)]);
  return v;
}

TEST(SoundBankTest, EveryClipIsAudibleAndWithinRange) {
  for (int32_t i = 0; i < kSoundClipCount; ++i) {
    const auto samples = SoundBank::Samples(static_cast<SoundClip>(i));
    ASSERT_GT(samples.size(), 500u) << i;
    float peak = 0;
    for (float v : samples) {
      ASSERT_TRUE(std::isfinite(v)) << i;
      peak = std::max(peak, std::fabs(v));
    }
    EXPECT_LE(peak, 1.0f) << i;
    EXPECT_GT(peak, 0.2f) << i;
  }
}

TEST(SoundBankTest, WavHeaderDescribesTheSamples) {
  const std::string& wav = SoundBank::Wav(SoundClip::click);
  ASSERT_GT(wav.size(), 44u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Read32(wav, 24), static_cast<uint32_t>(SoundSynth::kSampleRate));
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(Read32(wav, 40), wav.size() - 44);
  EXPECT_EQ(Read32(wav, 40) / 2, SoundBank::Samples(SoundClip::click).size());
  EXPECT_EQ(&wav, &SoundBank::Wav(SoundClip::click));  // made once
}

TEST(SoundBankTest, LoopsHaveNoSeam) {
  // The music is one loop long; the booster loop starts and ends in silence.
  const auto music = SoundBank::Samples(SoundClip::music);
  EXPECT_NEAR(static_cast<float>(music.size()) / SoundSynth::kSampleRate, MusicTrack::LoopSeconds(), 0.01f);
  const auto bubbles = SoundBank::Samples(SoundClip::boosterFertilizer);
  EXPECT_LT(std::fabs(bubbles.front()), 0.02f);
  EXPECT_LT(std::fabs(bubbles.back()), 0.02f);
  // The jump from the last sample of the music to its first is no bigger
  // than a step inside the tune.
  float maxStep = 0;
  for (size_t i = 1; i < music.size(); ++i) maxStep = std::max(maxStep, std::fabs(music[i] - music[i - 1]));
  EXPECT_LE(std::fabs(music.front() - music.back()), maxStep);
}

}  // namespace
}  // namespace verdelle
