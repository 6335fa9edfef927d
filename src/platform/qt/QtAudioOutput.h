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

class QtAudioOutput final : public QObject, public AudioOutput {
  Q_OBJECT
 public:
  struct Clip {
    int32_t id;
    const std::string* wav;  // the file contents, kept alive by the caller
    bool looped;
  };

  // Whether the machine has an audio output at all.
  static bool Available();
  // Null when there is no audio output or the clips cannot be written.
  static std::unique_ptr<QtAudioOutput> Create(const std::vector<Clip>& clips);
  ~QtAudioOutput() override;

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
