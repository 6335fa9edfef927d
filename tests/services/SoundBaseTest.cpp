// The sound switches, the time lock and the fertilizer loop.
#include "services/SoundBase.h"

#include <gtest/gtest.h>

#include "core/Main.h"
#include "platform/Device.h"
#include "support/RecordingAudio.h"

namespace verdelle {
namespace {

// The tests call SoundBase's static methods and read the results from a RecordingAudio, which
// keeps the effects and the starts and stops of loops. The two switches are read from and written
// to the device store. The time lock and the booster loop run out only as Main ticks, so tests of
// those build a Main and step it by this frame length. A SoundBase built in a test becomes the
// instance behind the static calls, so it has to exist before them.
constexpr float kFrame = 1.0f / 60.0f;

class SoundBaseTest : public ::testing::Test {
 protected:
  TestDevice device;
  RecordingAudio audio;

  static void Frames(Main& m, float seconds) {
    // The small margin keeps rounding in the summed time from adding a frame: 0.6 seconds gives 36
    // ticks, not 37.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) m.Tick(kFrame);
  }
};

TEST_F(SoundBaseTest, FreshInstallHasSoundAndMusicOnAndStartsTheMusic) {
  SoundBase sound(audio);
  EXPECT_TRUE(SoundBase::hasSound());
  EXPECT_TRUE(SoundBase::hasMusic());
  EXPECT_TRUE(audio.IsLooping(AudioChannel::Music));
  // The missing key is read as on but is not written back.
  EXPECT_FALSE(device.store.HasKey("Sound"));
}

TEST_F(SoundBaseTest, StoredSwitchesReadOnlyOneAsOn) {
  struct Case {
    int32_t stored;
    bool on;
  };
  for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    device.store.SetInt("Sound", c.stored);
    device.store.SetInt("Music", c.stored);
    // A new recorder for each value, so a music loop from the previous round cannot be mistaken
    // for this one's.
    RecordingAudio out;
    SoundBase sound(out);
    EXPECT_EQ(SoundBase::hasSound(), c.on) << c.stored;
    EXPECT_EQ(SoundBase::hasMusic(), c.on) << c.stored;
    EXPECT_EQ(out.IsLooping(AudioChannel::Music), c.on) << c.stored;
  }
  // A value of another type is a missing value, which means on.
  device.store.SetString("Sound", "1");
  SoundBase sound(audio);
  EXPECT_TRUE(SoundBase::hasSound());
}

TEST_F(SoundBaseTest, EffectsSwitchSilencesEffectsAndIsWrittenToTheStore) {
  SoundBase sound(audio);
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
  SoundBase::hasSound(false);
  // The fallback of -5 tells a stored 0 from a key that was not written.
  EXPECT_EQ(device.store.GetInt("Sound", -5), 0);
  SoundBase::PlayOneShot(SoundClip::click, 0.2f);
  SoundBase::PlayOneShot(SoundBase::tapPlant);
  SoundBase::PlayBoosterFor(10);
  SoundBase::hasSound(true);
  EXPECT_EQ(device.store.GetInt("Sound", -5), 1);
  SoundBase::PlayOneShot(SoundClip::collect);
  // The three calls made while the switch was off leave nothing behind, not even for later: only
  // the click before and the collect after are recorded.
  ASSERT_EQ(audio.effects.size(), 2u);
  EXPECT_EQ(audio.effects[0].clip, static_cast<int32_t>(SoundClip::click));
  EXPECT_FLOAT_EQ(audio.effects[0].volume, 0.2f);
  EXPECT_EQ(audio.effects[1].clip, static_cast<int32_t>(SoundClip::collect));
  EXPECT_FLOAT_EQ(audio.effects[1].volume, 1.0f);
  EXPECT_FALSE(audio.IsLooping(AudioChannel::Booster));
  // Written without committing the store.
  EXPECT_TRUE(device.store.HasPendingChanges());
}

TEST_F(SoundBaseTest, MusicSwitchStopsAtOnceAndRestartsFromTheBeginning) {
  SoundBase sound(audio);
  // Drops the music start made by the constructor, so the list below covers only what follows.
  audio.loopCalls.clear();
  SoundBase::hasMusic(false);
  EXPECT_FALSE(audio.IsLooping(AudioChannel::Music));
  EXPECT_EQ(device.store.GetInt("Music", -5), 0);
  SoundBase::PlayBackgroundMusic();  // ignored while off
  EXPECT_FALSE(audio.IsLooping(AudioChannel::Music));
  SoundBase::hasMusic(true);
  EXPECT_TRUE(audio.IsLooping(AudioChannel::Music));
  // A stop comes directly before the start, so the music begins anew.
  EXPECT_EQ(audio.loopCalls, (std::vector<std::string>{"stop music", "stop music", "start music"}));
}

TEST_F(SoundBaseTest, TimeLockHoldsBackRepeatsForItsGameTime) {
  Main m;
  SoundBase sound(audio);
  struct Case {
    float gap;
    size_t played;
  };
  // The lock lasts 0.1 seconds. A gap of 0.05 is three frames, so the second call is dropped; 0.15
  // is nine frames, so it plays.
  for (const Case c : {Case{0.05f, 1}, Case{0.15f, 2}}) {
    audio.effects.clear();
    SoundBase::PlayOneShotTimeLock(SoundBase::tapPlant, 0.1f);
    Frames(m, c.gap);
    SoundBase::PlayOneShotTimeLock(SoundBase::tapPlant, 0.1f);
    EXPECT_EQ(audio.effects.size(), c.played) << c.gap;
    // Lets the lock of this round run out, or it would swallow the first sound of the next one.
    Frames(m, 0.2f);
  }
}

TEST_F(SoundBaseTest, TimeLockOfASetCoversAllItsClipsButNotOthers) {
  Main m;
  SoundBase sound(audio);
  // The calls may pick different clips, yet only one effect comes out, because the lock belongs to
  // the set. A lock for each clip would let several through.
  for (int i = 0; i < 20; ++i) SoundBase::PlayOneShotTimeLock(SoundBase::tapPlant, 0.1f);
  SoundBase::PlayOneShotTimeLock(SoundClip::click, 0.1f);
  SoundBase::PlayOneShotTimeLock(SoundClip::click, 0.1f);
  ASSERT_EQ(audio.effects.size(), 2u);
  EXPECT_GE(audio.effects[0].clip, static_cast<int32_t>(SoundClip::tapPlant1));
  EXPECT_LE(audio.effects[0].clip, static_cast<int32_t>(SoundClip::tapPlant4));
  EXPECT_EQ(audio.effects[1].clip, static_cast<int32_t>(SoundClip::click));
  // Game time, not real time: a zero time scale keeps the lock.
  m.SetTimeScale(0);
  Frames(m, 1.0f);
  SoundBase::PlayOneShotTimeLock(SoundClip::click, 0.1f);
  EXPECT_EQ(audio.effects.size(), 2u);
  m.SetTimeScale(1);
  // At normal speed this runs eight frames, about 0.13 seconds, which is past the 0.1 second lock.
  Frames(m, 0.12f);
  SoundBase::PlayOneShotTimeLock(SoundClip::click, 0.1f);
  EXPECT_EQ(audio.effects.size(), 3u);
}

TEST_F(SoundBaseTest, RandomClipOfASetUsesEveryClip) {
  SoundBase sound(audio);
  // Enough draws that a clip picked with even chances is practically certain to turn up.
  for (int i = 0; i < 200; ++i) SoundBase::PlayOneShot(SoundBase::tapPlant);
  std::set<int32_t> seen;
  for (const auto& e : audio.effects) seen.insert(e.clip);
  EXPECT_EQ(seen.size(), SoundBase::tapPlant.clips.size());
}

TEST_F(SoundBaseTest, BoosterLoopStopsAfterRealTimeAndARestartExtendsIt) {
  Main m;
  SoundBase sound(audio);
  SoundBase::PlayBoosterFor(1.0f);
  EXPECT_TRUE(audio.IsLooping(AudioChannel::Booster));
  m.SetTimeScale(0);  // real time runs on
  Frames(m, 0.6f);
  SoundBase::PlayBoosterFor(1.0f);
  // Now 1.2 seconds after the first start but 0.6 after the second, so the loop plays only because
  // the restart moved its end.
  Frames(m, 0.6f);
  EXPECT_TRUE(audio.IsLooping(AudioChannel::Booster));
  // This makes 1.1 seconds since the restart, past its one second.
  Frames(m, 0.5f);
  EXPECT_FALSE(audio.IsLooping(AudioChannel::Booster));
}

TEST_F(SoundBaseTest, StopBoosterOnlyWhileEffectsAreOn) {
  Main m;
  SoundBase sound(audio);
  SoundBase::PlayBoosterFor(5.0f);
  SoundBase::hasSound(false);
  SoundBase::StopBooster();
  // Switching effects off does not end a loop that is already playing, and StopBooster is ignored
  // until they are on again.
  EXPECT_TRUE(audio.IsLooping(AudioChannel::Booster));
  SoundBase::hasSound(true);
  SoundBase::StopBooster();
  EXPECT_FALSE(audio.IsLooping(AudioChannel::Booster));
}

TEST_F(SoundBaseTest, AskingBeforeAnyInstanceGivesASilentOne) {
  // Asking creates an instance, so the static calls work before the game has built its own. The
  // one built below then takes its place.
  ASSERT_NE(SoundBase::Instance(), nullptr);
  SoundBase::PlayOneShot(SoundClip::error);  // no crash, no output to check
  SoundBase sound(audio);
  EXPECT_EQ(SoundBase::Instance(), &sound);
}

}  // namespace
}  // namespace verdelle
