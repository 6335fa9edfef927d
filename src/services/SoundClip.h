// The game's sound clips. Every one is synthesised by SoundBank at start.
#pragma once

#include <cstdint>
#include <vector>

namespace verdelle {

enum class SoundClip : int32_t {
  click = 0,
  collect,
  error,
  whoosh,
  placePlant,
  upgrade,
  levelUp,
  unlockFloor,
  notification,
  tapPlant1,
  tapPlant2,
  tapPlant3,
  tapPlant4,
  repellant,
  boosterFertilizer,  // looped while the fertilizer runs
  music,              // looped background music
};
inline constexpr int32_t kSoundClipCount = static_cast<int32_t>(SoundClip::music) + 1;

// Clips played as one: a call picks one of them at random, and a time lock
// on the set holds back all of them.
struct SoundClipSet {
  int32_t id;
  std::vector<SoundClip> clips;
};

}  // namespace verdelle
