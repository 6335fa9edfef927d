// The machine's audio, opened once the game shows: the device is looked for
// on the main thread and the clips are synthesised on a worker, effects first,
// each handed to the device when it is made. What is asked for before then
// is kept: a loop starts, and an effect plays, as soon as its clip is there.
#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/AudioOutput.h"

namespace verdelle {

class DeferredAudioOutput final : public QObject, public AudioOutput {
  Q_OBJECT
 public:
  struct Clip {
    int32_t id;
    bool looped;
  };
  struct Options {
    std::vector<Clip> clips;  // in the order they are made
    // The clip's WAV file contents; called on the worker.
    std::function<std::string(int32_t clip)> synthesise;
    // The device, or null when the machine has none; called on the main thread.
    std::function<std::unique_ptr<ClipOutput>()> openDevice;
    // Synthesises on the calling thread instead (tests).
    bool inline_ = false;
  };

  explicit DeferredAudioOutput(Options options);
  ~DeferredAudioOutput() override;

  // Looks for the device and starts making the clips; once.
  void Open();
  bool opened() const { return opened_; }
  // Whether every clip has been made and offered to the device (false without one).
  bool ready() const { return device_ && delivered_ == options_.clips.size(); }

  void PlayEffect(int32_t clip, float volume) override;
  void StartLoop(AudioChannel channel, int32_t clip) override;
  void StopLoop(AudioChannel channel) override;
  bool IsLooping(AudioChannel channel) const override;

 private:
  struct Effect {
    int32_t clip;
    float volume;
  };
  // At most this many effects wait for their clips; more are dropped.
  static constexpr size_t kMaxWaiting = 16;

  void Deliver(int32_t clip, const std::string& wav);
  bool Has(int32_t clip) const;

  Options options_;
  bool opened_ = false;
  std::unique_ptr<ClipOutput> device_;
  SilentAudioOutput silent_{"no audio output on this machine"};
  std::vector<int32_t> have_;
  size_t delivered_ = 0;
  std::vector<Effect> waiting_;
  int32_t wanted_[2] = {-1, -1};  // the loop asked for on each channel
  bool started_[2] = {false, false};
  std::thread worker_;
  std::atomic<bool> stop_{false};
};

}  // namespace verdelle
