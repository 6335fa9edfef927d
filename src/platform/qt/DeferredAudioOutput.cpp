// Opening the audio after the first frame.
#include "platform/qt/DeferredAudioOutput.h"

#include <QMetaObject>
#include <algorithm>

namespace verdelle {

// Keeps requests made before their sound exists and replays them once it does. wanted_ holds the
// loop asked for on each channel, started_ whether the device is playing it, and waiting_ the
// effects still without a clip. Open settles on the device or the silent output, and Deliver
// matches each finished clip with those requests. This state belongs to the main thread; the
// worker synthesises and queues its deliveries there.
DeferredAudioOutput::DeferredAudioOutput(Options options) : options_(std::move(options)) {}

DeferredAudioOutput::~DeferredAudioOutput() {
  // The worker uses this object, so it has to end first; a clip already being synthesised is
  // finished before the join returns.
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

void DeferredAudioOutput::Open() {
  if (opened_) return;
  opened_ = true;
  device_ = options_.openDevice ? options_.openDevice() : nullptr;
  if (!device_) {
    waiting_.clear();
    // The silent output keeps the loops' state and says why once.
    for (int c = 0; c < 2; ++c)
      if (wanted_[c] >= 0) silent_.StartLoop(static_cast<AudioChannel>(c), wanted_[c]);
    return;
  }
  if (options_.inline_) {
    for (const Clip& c : options_.clips) Deliver(c.id, options_.synthesise(c.id));
    return;
  }
  // The clips and the function are copied so that the worker does not read options_.
  worker_ = std::thread([this, clips = options_.clips, synthesise = options_.synthesise] {
    for (const Clip& c : clips) {
      if (stop_) return;
      auto wav = std::make_shared<std::string>(synthesise(c.id));
      // Handed over on the main thread; dropped if this output has gone by then.
      QMetaObject::invokeMethod(
          this, [this, id = c.id, wav] { Deliver(id, *wav); }, Qt::QueuedConnection);
    }
  });
}

void DeferredAudioOutput::Deliver(int32_t clip, const std::string& wav) {
  // Counted even when the device refuses the clip, so ready() can still become true.
  ++delivered_;
  const auto entry =
      std::find_if(options_.clips.begin(), options_.clips.end(), [clip](const Clip& c) { return c.id == clip; });
  if (!device_ || entry == options_.clips.end() || !device_->AddClip(clip, wav, entry->looped)) return;
  have_.push_back(clip);
  for (int c = 0; c < 2; ++c) {
    if (wanted_[c] != clip || started_[c]) continue;
    device_->StartLoop(static_cast<AudioChannel>(c), clip);
    started_[c] = true;
  }
  // In the order they were asked for.
  auto waited =
      std::stable_partition(waiting_.begin(), waiting_.end(), [clip](const Effect& e) { return e.clip == clip; });
  // With effects for clips 3, 5, 3 waiting, the arrival of 3 reorders them to 3, 3, 5: two play
  // and 5 stays.
  for (auto e = waiting_.begin(); e != waited; ++e) device_->PlayEffect(e->clip, e->volume);
  waiting_.erase(waiting_.begin(), waited);
}

bool DeferredAudioOutput::Has(int32_t clip) const { return std::find(have_.begin(), have_.end(), clip) != have_.end(); }

void DeferredAudioOutput::PlayEffect(int32_t clip, float volume) {
  if (opened_ && !device_) return silent_.PlayEffect(clip, volume);
  if (device_ && Has(clip)) return device_->PlayEffect(clip, volume);
  if (waiting_.size() < kMaxWaiting) waiting_.push_back({clip, volume});
}

void DeferredAudioOutput::StartLoop(AudioChannel channel, int32_t clip) {
  const int c = static_cast<int>(channel);
  // StopLoop resets wanted_ to -1, so it must run before the new clip is recorded.
  StopLoop(channel);
  wanted_[c] = clip;
  if (opened_ && !device_) return silent_.StartLoop(channel, clip);
  if (device_ && Has(clip)) {
    device_->StartLoop(channel, clip);
    started_[c] = true;
  }
}

void DeferredAudioOutput::StopLoop(AudioChannel channel) {
  const int c = static_cast<int>(channel);
  wanted_[c] = -1;
  if (started_[c]) device_->StopLoop(channel);
  if (opened_ && !device_) silent_.StopLoop(channel);
  started_[c] = false;
}

// True as well for a loop still waiting for its clip.
bool DeferredAudioOutput::IsLooping(AudioChannel channel) const { return wanted_[static_cast<int>(channel)] >= 0; }

}  // namespace verdelle
