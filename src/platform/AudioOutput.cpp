// The silent audio output.
#include "platform/AudioOutput.h"

#include "core/MyLog.h"

namespace verdelle {

// Stands in for a real device by keeping one loop flag per channel and playing nothing. Effects
// and loop starts pass through Explain, which logs the reason only once; stopping or querying a
// loop logs nothing.
SilentAudioOutput::SilentAudioOutput(std::string reason) : reason_(std::move(reason)) {}

void SilentAudioOutput::Explain() {
  if (explained_) return;
  explained_ = true;
  MyLog::Log(Format("sound is off: {0}", reason_));
}

void SilentAudioOutput::PlayEffect(int32_t, float) { Explain(); }

void SilentAudioOutput::StartLoop(AudioChannel channel, int32_t) {
  Explain();
  looping_[static_cast<int>(channel)] = true;
}

void SilentAudioOutput::StopLoop(AudioChannel channel) { looping_[static_cast<int>(channel)] = false; }

bool SilentAudioOutput::IsLooping(AudioChannel channel) const { return looping_[static_cast<int>(channel)]; }

}  // namespace verdelle
