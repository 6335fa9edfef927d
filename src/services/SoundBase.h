// The game's sound: one-shot effects, the looping music and the fertilizer
// loop, behind the player's "Sound" and "Music" switches.
#pragma once

#include <cstdint>
#include <set>

#include "core/FrameTasks.h"
#include "platform/AudioOutput.h"
#include "services/SoundClip.h"

namespace verdelle {

class SoundBase {
 public:
  // Reads the switches and applies the music switch (music starts when on).
  explicit SoundBase(AudioOutput& output);
  ~SoundBase();
  SoundBase(const SoundBase&) = delete;
  SoundBase& operator=(const SoundBase&) = delete;

  // The live instance; asked for before any exists, a silent one is made.
  static SoundBase* Instance();

  static const SoundClipSet tapPlant;

  // Effect operations do nothing while effects are off.
  static void PlayOneShot(SoundClip clip, float volume = 1.0f);
  static void PlayOneShot(const SoundClipSet& clips, float volume = 1.0f);
  // Plays unless the clip (or set) is locked, then locks it for `time` seconds of game time.
  static void PlayOneShotTimeLock(SoundClip clip, float time, float volume = 1.0f);
  static void PlayOneShotTimeLock(const SoundClipSet& clips, float time, float volume = 1.0f);
  // The fertilizer loop from its start, stopped after `time` seconds of real time.
  static void PlayBoosterFor(float time);
  static void StopBooster();
  static void PlayBackgroundMusic();
  static void StopBackgroundMusic();

  static bool hasSound();
  static void hasSound(bool on);
  static bool hasMusic();
  static void hasMusic(bool on);

  static constexpr const char* kSoundKey = "Sound";
  static constexpr const char* kMusicKey = "Music";

 private:
  void Play(SoundClip clip, float volume);
  void PlayLocked(int32_t key, SoundClip clip, float time, float volume);
  static int32_t LockKey(SoundClip clip) { return static_cast<int32_t>(clip); }
  static int32_t LockKey(const SoundClipSet& set) { return 1000 + set.id; }
  SoundClip Pick(const SoundClipSet& clips) const;

  static inline SoundBase* instance_ = nullptr;
  AudioOutput& audio_;
  bool hasSound_ = true;
  bool hasMusic_ = true;
  std::set<int32_t> timeLock_;
  FrameTasks::TaskId boosterStop_ = 0;
};

}  // namespace verdelle
