// An audio output for tests: records what the rules asked it to play.
#pragma once

#include <string>
#include <vector>

#include "platform/AudioOutput.h"

namespace verdelle {

// Stands in for the audio output by writing down each request instead of playing it. Effects go
// into one list and loop starts and stops into another, in call order, while a flag per channel
// answers IsLooping.
class RecordingAudio final : public AudioOutput {
 public:
  struct Effect {
    int32_t clip;
    float volume;
  };
  std::vector<Effect> effects;
  std::vector<std::string> loopCalls;  // "start music", "stop booster", ...

  void PlayEffect(int32_t clip, float volume) override { effects.push_back({clip, volume}); }
  void StartLoop(AudioChannel channel, int32_t) override {
    // A repeated start leaves the flag as it is but still adds a line to loopCalls.
    looping_[Index(channel)] = true;
    loopCalls.push_back("start " + Name(channel));
  }
  void StopLoop(AudioChannel channel) override {
    looping_[Index(channel)] = false;
    loopCalls.push_back("stop " + Name(channel));
  }
  bool IsLooping(AudioChannel channel) const override { return looping_[Index(channel)]; }

 private:
  static int Index(AudioChannel c) { return static_cast<int>(c); }
  static std::string Name(AudioChannel c) { return c == AudioChannel::Music ? "music" : "booster"; }
  // Indexed by the channel's numeric value, which must therefore be 0 or 1.
  bool looping_[2] = {false, false};
};

}  // namespace verdelle
