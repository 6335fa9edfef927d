// A tiny synthesiser: tones, noise, envelopes and filters mixed into a float
// buffer. Deterministic (its noise is seeded), so every start sounds the same.
#pragma once

#include <cstdint>
#include <vector>

namespace verdelle {

// Attack and release shape the start and end; the body decays exponentially
// with `decay` (per second, 0 = hold).
struct SynthEnvelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float release = 0.02f;
};

class SoundSynth {
 public:
  static constexpr int32_t kSampleRate = 22050;

  enum class Wave { Sine, Triangle, Soft };  // Soft: a rounded square, warm and buzzy

  using Envelope = SynthEnvelope;

  explicit SoundSynth(float seconds, uint32_t seed = 1);

  // A tone from `start` lasting `length` seconds, gliding exponentially from
  // f0 to f1 Hz. `bell` adds inharmonic partials for chimes.
  void Tone(float start, float length, float f0, float f1, float gain, Wave wave = Wave::Sine, Envelope env = {},
            float bell = 0.0f);
  // Noise through a band-pass whose centre glides from c0 to c1 Hz.
  void Noise(float start, float length, float c0, float c1, float gain, Envelope env = {}, float q = 1.2f);
  // A short feedback echo over the whole buffer.
  void Echo(float delaySeconds, float feedback, float mix);
  // Scales so the loudest sample reaches `peak`, then rounds the ends to silence.
  void Finish(float peak = 0.85f);

  std::vector<float>& samples() { return buf_; }
  float seconds() const { return static_cast<float>(buf_.size()) / kSampleRate; }

 private:
  float NextNoise();
  std::vector<float> buf_;
  uint32_t noise_;
};

}  // namespace verdelle
