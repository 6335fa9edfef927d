// Switches, time locks and the booster loop of the game's sound.
#include "services/SoundBase.h"

#include <memory>

#include "core/Main.h"
#include "platform/Device.h"

namespace verdelle {

// Puts the game's sound behind two stored switches, one for effects and one for music, and
// forwards what passes to the AudioOutput. The static calls go through Instance(), where the
// object constructed last is the live one. The release of a time lock and the end of the booster
// loop are tasks of Main; their callbacks look instance_ up again when they run, because the
// object that started them may be gone by then.
const SoundClipSet SoundBase::tapPlant{
    1, {SoundClip::tapPlant1, SoundClip::tapPlant2, SoundClip::tapPlant3, SoundClip::tapPlant4}};

SoundBase::SoundBase(AudioOutput& output) : audio_(output) {
  // Must precede the music call below: PlayBackgroundMusic goes through Instance(), which would
  // otherwise start building a silent fallback.
  instance_ = this;
  // Any stored value other than 1 reads as off.
  hasSound_ = Device::store().GetInt(kSoundKey, 1) == 1;
  hasMusic_ = Device::store().GetInt(kMusicKey, 1) == 1;
  if (hasMusic_) {
    PlayBackgroundMusic();
  } else {
    StopBackgroundMusic();
  }
}

SoundBase::~SoundBase() {
  if (boosterStop_ != 0 && Main::HasTasks()) Main::Tasks().Cancel(boosterStop_);
  if (instance_ == this) instance_ = nullptr;
}

SoundBase* SoundBase::Instance() {
  if (!instance_) {
    static SilentAudioOutput silent("no sound output was set up");
    static std::unique_ptr<SoundBase> fallback;
    // The new object sets instance_ in its constructor before the assignment destroys an older
    // fallback, so the old destructor sees another instance and leaves the pointer alone.
    fallback = std::make_unique<SoundBase>(silent);
  }
  return instance_;
}

SoundClip SoundBase::Pick(const SoundClipSet& clips) const {
  if (clips.clips.empty()) return SoundClip::click;
  return clips.clips[static_cast<size_t>(Device::effectsRandom().Range(0, static_cast<int>(clips.clips.size())))];
}

void SoundBase::Play(SoundClip clip, float volume) {
  if (!hasSound_) return;
  audio_.PlayEffect(static_cast<int32_t>(clip), volume);
}

void SoundBase::PlayOneShot(SoundClip clip, float volume) { Instance()->Play(clip, volume); }

void SoundBase::PlayOneShot(const SoundClipSet& clips, float volume) {
  SoundBase* s = Instance();
  if (!s->hasSound_ || clips.clips.empty()) return;
  s->Play(s->Pick(clips), volume);
}

void SoundBase::PlayLocked(int32_t key, SoundClip clip, float time, float volume) {
  if (!hasSound_ || timeLock_.count(key)) return;
  Play(clip, volume);
  // Without a frame loop there is no game time to count the lock in.
  if (!Main::HasTasks()) return;
  timeLock_.insert(key);
  Main::Tasks().AfterSeconds(time, [key] {
    if (instance_) instance_->timeLock_.erase(key);
  });
}

void SoundBase::PlayOneShotTimeLock(SoundClip clip, float time, float volume) {
  Instance()->PlayLocked(LockKey(clip), clip, time, volume);
}

void SoundBase::PlayOneShotTimeLock(const SoundClipSet& clips, float time, float volume) {
  SoundBase* s = Instance();
  if (clips.clips.empty()) return;
  // Tested here as well as in PlayLocked, so a locked set draws no random number. The key of
  // tapPlant is 1000 + 1 = 1001, apart from the single clips' keys 0 to 15.
  if (!s->hasSound_ || s->timeLock_.count(LockKey(clips))) return;
  s->PlayLocked(LockKey(clips), s->Pick(clips), time, volume);
}

void SoundBase::PlayBoosterFor(float time) {
  SoundBase* s = Instance();
  if (!s->hasSound_) return;
  s->audio_.StartLoop(AudioChannel::Booster, static_cast<int32_t>(SoundClip::boosterFertilizer));
  if (!Main::HasTasks()) return;
  // A new fertilizer run replaces the previous one, whose stop must not cut it short.
  Main::Tasks().Cancel(s->boosterStop_);
  s->boosterStop_ = Main::Tasks().AfterRealtimeSeconds(time, [] {
    if (!instance_) return;
    // This task has run, so its id is dropped. The effects switch is not tested here: the loop
    // ends even if effects were turned off meanwhile.
    instance_->boosterStop_ = 0;
    instance_->audio_.StopLoop(AudioChannel::Booster);
  });
}

void SoundBase::StopBooster() {
  SoundBase* s = Instance();
  if (!s->hasSound_) return;
  if (Main::HasTasks()) Main::Tasks().Cancel(s->boosterStop_);
  s->boosterStop_ = 0;
  s->audio_.StopLoop(AudioChannel::Booster);
}

void SoundBase::PlayBackgroundMusic() {
  SoundBase* s = Instance();
  if (!s->hasMusic_) return;
  s->audio_.StopLoop(AudioChannel::Music);
  s->audio_.StartLoop(AudioChannel::Music, static_cast<int32_t>(SoundClip::music));
}

void SoundBase::StopBackgroundMusic() { Instance()->audio_.StopLoop(AudioChannel::Music); }

bool SoundBase::hasSound() { return Instance()->hasSound_; }

void SoundBase::hasSound(bool on) {
  Instance()->hasSound_ = on;
  Device::store().SetInt(kSoundKey, on ? 1 : 0);
}

bool SoundBase::hasMusic() { return Instance()->hasMusic_; }

void SoundBase::hasMusic(bool on) {
  // Changed first, because PlayBackgroundMusic returns early while the field is false.
  Instance()->hasMusic_ = on;
  Device::store().SetInt(kMusicKey, on ? 1 : 0);
  if (on) {
    PlayBackgroundMusic();
  } else {
    StopBackgroundMusic();
  }
}

}  // namespace verdelle
