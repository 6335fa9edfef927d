// The synthesiser's voices and effects.
#include "services/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace verdelle {
namespace {

// Renders sound as float samples in one buffer: Tone and Noise add voices to what is there, Echo
// adds delayed copies, and Finish sets the peak and fades the ends. The order matters: Echo
// repeats just what was mixed before it, and Finish has to see the complete mix. Shape supplies
// the waveform and Gain the envelope of a voice; samples that would fall past the end of the
// buffer are dropped.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float Shape(SoundSynth::Wave wave, float phase) {
  switch (wave) {
    case SoundSynth::Wave::Sine: return std::sin(phase);
    case SoundSynth::Wave::Triangle: {
      const float p = phase / kTwoPi;
      // The distance to the nearest whole cycle, 0 to 0.5, stretched to -1 to 1: half a cycle (p =
      // 0.5) gives 4 * 0.5 - 1 = 1.
      return 4.0f * std::fabs(p - std::floor(p + 0.5f)) - 1.0f;
    }
    case SoundSynth::Wave::Soft: return std::tanh(2.5f * std::sin(phase)) * 0.8f;
  }
  return 0.0f;
}

float Gain(const SoundSynth::Envelope& e, float t, float length) {
  float g = e.attack > 0 ? std::min(1.0f, t / e.attack) : 1.0f;
  // Decay counts from the start of the voice, so it already acts during the attack.
  if (e.decay > 0) g *= std::exp(-e.decay * t);
  const float tail = length - t;
  if (e.release > 0 && tail < e.release) g *= std::max(0.0f, tail / e.release);
  return g;
}

}  // namespace

SoundSynth::SoundSynth(float seconds, uint32_t seed)
    : buf_(static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate), 0.0f), noise_(seed ? seed : 1) {}

float SoundSynth::NextNoise() {
  // A xorshift step, which would stay at zero forever from a zero state; that is why the
  // constructor turns seed 0 into 1.
  noise_ ^= noise_ << 13;
  noise_ ^= noise_ >> 17;
  noise_ ^= noise_ << 5;
  return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
}

void SoundSynth::Tone(float start, float length, float f0, float f1, float gain, Wave wave, Envelope env, float bell) {
  const size_t first = static_cast<size_t>(std::max(0.0f, start) * kSampleRate);
  const size_t count = static_cast<size_t>(length * kSampleRate);
  const float ratio = f0 > 0 && f1 > 0 ? std::log(f1 / f0) : 0.0f;
  float phase = 0, phase2 = 0, phase3 = 0;
  for (size_t i = 0; i < count && first + i < buf_.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // The glide is exponential, so equal times cover equal musical intervals: from 1400 to 700 Hz
    // the midpoint is about 990 Hz. Summing the frequency into the phase keeps the wave continuous
    // while the pitch moves.
    const float f = f0 * std::exp(ratio * t / length);
    phase += kTwoPi * f / kSampleRate;
    float v = Shape(wave, phase);
    if (bell > 0) {
      phase2 += kTwoPi * f * 2.76f / kSampleRate;
      phase3 += kTwoPi * f * 5.4f / kSampleRate;
      const float fade = std::exp(-8.0f * t);
      v += bell * fade * (0.5f * std::sin(phase2) + 0.25f * std::sin(phase3));
    }
    buf_[first + i] += gain * Gain(env, t, length) * v;
  }
}

void SoundSynth::Noise(float start, float length, float c0, float c1, float gain, Envelope env, float q) {
  const size_t first = static_cast<size_t>(std::max(0.0f, start) * kSampleRate);
  const size_t count = static_cast<size_t>(length * kSampleRate);
  float low = 0, band = 0;  // state-variable filter
  for (size_t i = 0; i < count && first + i < buf_.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float c = c0 + (c1 - c0) * (t / length);
    const float f = std::min(0.9f, 2.0f * std::sin(std::numbers::pi_v<float> * c / kSampleRate));
    // Uses low and band from the previous sample, so it must run before both updates. q is a
    // divisor and must not be zero; a larger q narrows the band.
    const float high = NextNoise() - low - band / q;
    band += f * high;
    low += f * band;
    buf_[first + i] += gain * Gain(env, t, length) * band;
  }
}

void SoundSynth::Echo(float delaySeconds, float feedback, float mix) {
  const size_t d = static_cast<size_t>(delaySeconds * kSampleRate);
  if (d == 0 || d >= buf_.size()) return;
  std::vector<float> wet(buf_.size(), 0.0f);
  // Reading wet back feeds each repeat into the next: with feedback 0.3 the repeats have gains
  // 0.3, 0.09 and 0.027 before the mix.
  for (size_t i = d; i < buf_.size(); ++i) wet[i] = (buf_[i - d] + wet[i - d]) * feedback;
  for (size_t i = 0; i < buf_.size(); ++i) buf_[i] += mix * wet[i];
}

void SoundSynth::Finish(float peak) {
  float m = 0;
  for (float v : buf_) m = std::max(m, std::fabs(v));
  // A silent or empty buffer has no peak to divide by.
  if (m > 0) {
    const float k = peak / m;
    for (float& v : buf_) v *= k;
  }
  // 1/200 s, but at most half the buffer, so the two ramps do not overlap in a very short clip.
  const size_t ramp = std::min<size_t>(buf_.size() / 2, kSampleRate / 200);
  for (size_t i = 0; i < ramp; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(ramp);
    buf_[i] *= g;
    buf_[buf_.size() - 1 - i] *= g;
  }
}

}  // namespace verdelle
