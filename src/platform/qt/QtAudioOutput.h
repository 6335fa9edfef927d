// Audio through Qt Multimedia: each clip is written once as a WAV file into
// a private temporary folder and played by sound effects (a few per clip, so
// repeats overlap). Only made when the machine has an audio output.
#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioOutput.h"

class QSoundEffect;

namespace verdelle {

class QtAudioOutput final : public QObject, public ClipOutput {
  Q_OBJECT
 public:
  // Whether the machine has an audio output at all.
  static bool Available();
  // Null when there is no audio output or no folder for the clips.
  static std::unique_ptr<QtAudioOutput> Create();
  ~QtAudioOutput() override;

  bool AddClip(int32_t clip, const std::string& wav, bool looped) override;

  void PlayEffect(int32_t clip, float volume) override;
  void StartLoop(AudioChannel channel, int32_t clip) override;
  void StopLoop(AudioChannel channel) override;
  bool IsLooping(AudioChannel channel) const override;

 private:
  QtAudioOutput() = default;
  static constexpr int kVoices = 3;
  QTemporaryDir dir_;
  std::map<int32_t, std::vector<QSoundEffect*>> effects_;
  std::map<int32_t, QSoundEffect*> loops_;
  std::map<int32_t, size_t> nextVoice_;
  QSoundEffect* playing_[2] = {nullptr, nullptr};
};

}  // namespace verdelle
