// The recipes of every clip of the game, and the WAV data made from them.
#pragma once

#include <string>
#include <vector>

#include "services/SoundClip.h"

namespace verdelle {

struct SoundBank {
  // The clip's samples at SoundSynth::kSampleRate.
  static std::vector<float> Samples(SoundClip clip);
  // The clip as a WAV file, synthesised once per process and kept.
  static const std::string& Wav(SoundClip clip);
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float midi);

}  // namespace verdelle
