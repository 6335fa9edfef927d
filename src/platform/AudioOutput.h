// What the game needs of the device's audio: one-shot effects that may overlap,
// and looping channels (music, the booster loop). Clips are numbered by the caller.
#pragma once

#include <cstdint>
#include <string>

namespace verdelle {

enum class AudioChannel : int32_t { Music = 0, Booster = 1 };

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void PlayEffect(int32_t clip, float volume) = 0;
  // Starts the clip on the channel from its beginning, looped; replaces what played there.
  virtual void StartLoop(AudioChannel channel, int32_t clip) = 0;
  virtual void StopLoop(AudioChannel channel) = 0;
  virtual bool IsLooping(AudioChannel channel) const = 0;
};

// A device that takes its clips one at a time, each as WAV file contents.
class ClipOutput : public AudioOutput {
 public:
  // False when the clip could not be taken (it then plays nothing).
  virtual bool AddClip(int32_t clip, const std::string& wav, bool looped) = 0;
};

// The output used when the machine has no audio device: plays nothing, keeps
// the loop state so the rules read the same, and says once why it is silent.
class SilentAudioOutput final : public AudioOutput {
 public:
  explicit SilentAudioOutput(std::string reason = "no audio device");
  void PlayEffect(int32_t clip, float volume) override;
  void StartLoop(AudioChannel channel, int32_t clip) override;
  void StopLoop(AudioChannel channel) override;
  bool IsLooping(AudioChannel channel) const override;

 private:
  void Explain();
  std::string reason_;
  bool explained_ = false;
  bool looping_[2] = {false, false};
};

}  // namespace verdelle
