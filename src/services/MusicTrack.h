// The looping background music: a calm eight-bar tune in C major.
#pragma once

#include <vector>

namespace verdelle {

struct MusicTrack {
  static constexpr float kBeatsPerMinute = 96.0f;
  static constexpr int kBars = 8;
  // One loop; the tails of the last notes are folded onto the start so the
  // loop has no seam.
  static std::vector<float> Samples();
  static float LoopSeconds() { return kBars * 4 * 60.0f / kBeatsPerMinute; }
};

}  // namespace verdelle
