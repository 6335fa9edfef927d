// The audio opened after the start: what is asked for before a clip exists is
// played once it does, in order; loops follow the last request; without a
// device it stays silent; the worker's clips reach the device on the main thread.
#include "platform/qt/DeferredAudioOutput.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <map>
#include <thread>

namespace verdelle {
namespace {

// A device that records the clips it was given and what it played.
class RecordingDevice final : public ClipOutput {
 public:
  // Kept outside the device because the output owns the device it opens. A test can then read the
  // log whatever became of the device, provided the log outlives the output.
  struct Log {
    std::map<int32_t, std::string> clips;
    std::vector<std::string> calls;
    std::thread::id addedOn;
    // The default of -1 matches none of the clip ids used here, so nothing is refused unless a
    // test sets it.
    int32_t refused = -1;  // a clip the device cannot take
  };
  explicit RecordingDevice(Log& log) : log_(log) {}
  bool AddClip(int32_t clip, const std::string& wav, bool looped) override {
    // Returns before anything is recorded, so a refused clip leaves no "add" entry.
    if (clip == log_.refused) return false;
    log_.clips[clip] = wav;
    log_.addedOn = std::this_thread::get_id();
    log_.calls.push_back("add " + std::to_string(clip) + (looped ? " looped" : ""));
    return true;
  }
  void PlayEffect(int32_t clip, float volume) override {
    // The volume is written in whole tenths, so 0.5 reads as 5 and 1.0 as 10, and entries compare
    // as plain text.
    log_.calls.push_back("play " + std::to_string(clip) + " at " + std::to_string(static_cast<int>(volume * 10)));
  }
  void StartLoop(AudioChannel channel, int32_t clip) override {
    log_.calls.push_back("loop " + std::to_string(static_cast<int>(channel)) + " " + std::to_string(clip));
  }
  void StopLoop(AudioChannel channel) override {
    log_.calls.push_back("stop " + std::to_string(static_cast<int>(channel)));
  }
  // A fixed answer: when the output reports a loop as running, it must know that from the requests
  // it was given, not from the device.
  bool IsLooping(AudioChannel) const override { return false; }

 private:
  Log& log_;
};

constexpr int32_t kClick = 0, kCollect = 1, kMusic = 7;

// Options for three clips, of which only the music is looped. With inline_ set, Open() has done
// all its work when it returns, so tests can check the log directly after it. Without a device,
// openDevice stays an empty function.
DeferredAudioOutput::Options Inline(RecordingDevice::Log& log, bool device = true) {
  DeferredAudioOutput::Options o;
  o.clips = {{kClick, false}, {kCollect, false}, {kMusic, true}};
  o.synthesise = [](int32_t clip) { return "wav of " + std::to_string(clip); };
  if (device) o.openDevice = [&log] { return std::make_unique<RecordingDevice>(log); };
  o.inline_ = true;
  return o;
}

TEST(DeferredAudioOutputTest, WhatWasAskedForBeforeOpeningPlaysOnceItsClipIsThere) {
  RecordingDevice::Log log;
  DeferredAudioOutput out(Inline(log));
  out.StartLoop(AudioChannel::Music, kMusic);
  out.PlayEffect(kCollect, 0.5f);
  out.PlayEffect(kClick, 1.0f);
  out.PlayEffect(kCollect, 0.3f);
  // True although nothing is open yet: the answer reflects what was asked for, not what can be
  // heard.
  EXPECT_TRUE(out.IsLooping(AudioChannel::Music));
  EXPECT_TRUE(log.calls.empty());

  out.Open();
  EXPECT_TRUE(out.ready());
  // Clips arrive in the order of Options::clips, not of the requests, so the music asked for first
  // starts last. Each clip's waiting effects play right after it is added, in their own order: for
  // clip 1 the one at 0.5, then the one at 0.3.
  const std::vector<std::string> expected = {"add 0",       "play 0 at 10", "add 1",   "play 1 at 5",
                                             "play 1 at 3", "add 7 looped", "loop 0 7"};
  EXPECT_EQ(log.calls, expected);
  EXPECT_EQ(log.clips.at(kMusic), "wav of 7");

  // Once there, a clip plays at once.
  out.PlayEffect(kClick, 0.2f);
  EXPECT_EQ(log.calls.back(), "play 0 at 2");
}

TEST(DeferredAudioOutputTest, ALoopStoppedOrReplacedBeforeItsClipIsThereFollowsTheLastRequest) {
  RecordingDevice::Log log;
  DeferredAudioOutput out(Inline(log));
  // Music is asked for and withdrawn, so it must leave no trace. Booster is asked for twice, and
  // only the second clip may start, giving the single entry "loop 1 7".
  out.StartLoop(AudioChannel::Music, kMusic);
  out.StopLoop(AudioChannel::Music);
  out.StartLoop(AudioChannel::Booster, kClick);
  out.StartLoop(AudioChannel::Booster, kMusic);
  EXPECT_FALSE(out.IsLooping(AudioChannel::Music));
  EXPECT_TRUE(out.IsLooping(AudioChannel::Booster));
  out.Open();
  const std::vector<std::string> expected = {"add 0", "add 1", "add 7 looped", "loop 1 7"};
  EXPECT_EQ(log.calls, expected);

  out.StopLoop(AudioChannel::Booster);
  EXPECT_EQ(log.calls.back(), "stop 1");
  EXPECT_FALSE(out.IsLooping(AudioChannel::Booster));
}

TEST(DeferredAudioOutputTest, ALongWaitKeepsOnlyTheFirstEffects) {
  RecordingDevice::Log log;
  DeferredAudioOutput out(Inline(log));
  // Of these 100 requests 16 are kept and the other 84 dropped, so opening late does not set off a
  // burst of stale sounds.
  for (int i = 0; i < 100; ++i) out.PlayEffect(kClick, 1.0f);
  out.Open();
  EXPECT_EQ(std::count(log.calls.begin(), log.calls.end(), "play 0 at 10"), 16);
}

TEST(DeferredAudioOutputTest, AClipTheDeviceRefusesPlaysNothingAndTheOthersStillPlay) {
  RecordingDevice::Log log;
  log.refused = kCollect;
  DeferredAudioOutput out(Inline(log));
  out.PlayEffect(kCollect, 1.0f);
  out.StartLoop(AudioChannel::Music, kMusic);
  out.Open();
  // One refused clip does not keep the output from becoming ready.
  EXPECT_TRUE(out.ready());
  out.PlayEffect(kCollect, 1.0f);
  out.PlayEffect(kClick, 0.5f);
  // Clip 1 appears nowhere: neither the effect waiting for it nor the one asked for after opening
  // reaches the device.
  const std::vector<std::string> expected = {"add 0", "add 7 looped", "loop 0 7", "play 0 at 5"};
  EXPECT_EQ(log.calls, expected);
}

TEST(DeferredAudioOutputTest, WithoutADeviceNothingIsSynthesisedAndTheLoopsStillAnswer) {
  RecordingDevice::Log log;
  auto options = Inline(log, false);
  int synthesised = 0;
  options.synthesise = [&synthesised](int32_t) {
    ++synthesised;
    return std::string();
  };
  DeferredAudioOutput out(std::move(options));
  out.StartLoop(AudioChannel::Music, kMusic);
  out.Open();
  out.PlayEffect(kClick, 1.0f);
  // The two differ here: opened() says that opening has been gone through, ready() stays false
  // because there is no device to play on.
  EXPECT_TRUE(out.opened());
  EXPECT_FALSE(out.ready());
  EXPECT_EQ(synthesised, 0);
  EXPECT_TRUE(out.IsLooping(AudioChannel::Music));
  out.StopLoop(AudioChannel::Music);
  EXPECT_FALSE(out.IsLooping(AudioChannel::Music));
}

TEST(DeferredAudioOutputTest, ClipsMadeOnTheWorkerReachTheDeviceOnTheMainThread) {
  RecordingDevice::Log log;
  auto options = Inline(log);
  options.inline_ = false;
  std::vector<std::thread::id> madeOn;
  // Runs on the worker and fills madeOn there; the test reads madeOn only after ready() has turned
  // true.
  options.synthesise = [&madeOn](int32_t clip) {
    madeOn.push_back(std::this_thread::get_id());
    return "wav of " + std::to_string(clip);
  };
  DeferredAudioOutput out(std::move(options));
  out.StartLoop(AudioChannel::Music, kMusic);
  out.Open();
  // Waits for the worker, however long the machine takes; the time is not the test.
  QElapsedTimer waited;
  // The loop below must process events, since that is how the worker's clips get to this thread;
  // merely sleeping would never make the output ready.
  waited.start();
  while (!out.ready() && waited.elapsed() < 60'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_TRUE(out.ready());
  ASSERT_EQ(madeOn.size(), 3u);
  EXPECT_NE(madeOn.front(), std::this_thread::get_id());
  // Made on another thread but added on this one, so the device is not called from the worker.
  EXPECT_EQ(log.addedOn, std::this_thread::get_id());
  EXPECT_EQ(log.clips.size(), 3u);
  EXPECT_EQ(log.calls.back(), "loop 0 7");
}

TEST(DeferredAudioOutputTest, GoingAwayWhileTheWorkerRunsDropsItsClips) {
  RecordingDevice::Log log;
  auto options = Inline(log);
  options.inline_ = false;
  {
    // The output is destroyed straight after Open(), when the worker may still be making clips.
    // Log and options' captures live outside this block and so outlast it.
    DeferredAudioOutput out(std::move(options));
    out.Open();
  }
  // What the worker posted went with the output.
  QCoreApplication::processEvents();
  EXPECT_TRUE(log.clips.empty());
}

}  // namespace
}  // namespace verdelle
