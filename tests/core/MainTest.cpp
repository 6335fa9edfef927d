// The frame step, autosave, first-launch rule and pause/resume/quit order of Main.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Main.h"
#include "platform/Device.h"

namespace verdelle {
namespace {

// Drives Main by hand, frame by frame, on a test device whose clock and store the tests control.
// The recording hooks write each step's name into one shared list, so a test can compare the whole
// order of start, pause, resume and quit. Autosaves show up as keys and commits in the device
// store. Main's state is static and the hooks point back into the fixture, so each Main is a local
// of its test and goes before the fixture does.
class MainTest : public ::testing::Test {
 protected:
  TestDevice device;
  std::vector<std::string> calls;

  Main::Hooks RecordingHooks() {
    Main::Hooks h;
    h.loadConfigurationBackup = [this] { calls.push_back("config"); };
    // The "+data" ending records that the state was already loaded when the hook ran, which the
    // name alone couldn't show.
    h.startBoosters = [this] { calls.push_back(Main::data ? "boosters+data" : "boosters"); };
    h.loadPlantInfoPositions = [this] { calls.push_back(Main::data ? "positions+data" : "positions"); };
    h.attachServices = [this] { calls.push_back("services"); };
    h.checkClock = [this] { calls.push_back("clock"); };
    h.reportCrystals = [this] { calls.push_back("crystals"); };
    h.scheduleNotifications = [this] { calls.push_back("schedule"); };
    h.cancelNotifications = [this] { calls.push_back("cancel"); };
    return h;
  }
  // The step is real time. Main applies its time scale to it, so the same number of frames can
  // mean less game time or none.
  static void Frames(Main& m, int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) m.Tick(dt);
  }
};

TEST_F(MainTest, StartsInOrderAndChecksTheClockOnTheFirstFrame) {
  // Subscribed before Main is built, because the event is raised inside the constructor.
  Subscription loaded = Main::OnStateLoaded.Subscribe([this] { calls.push_back("loaded"); });
  Main m(RecordingHooks());
  EXPECT_EQ(calls, (std::vector<std::string>{"config", "boosters+data", "loaded", "positions+data", "services"}));
  ASSERT_TRUE(Main::data);
  EXPECT_EQ(Main::data->firstLaunchTime, device.clock.UtcNow());
  EXPECT_EQ(Main::startTime, device.clock.UtcNow());
  // Several frames, to show that the clock check runs on the first and isn't repeated.
  Frames(m, 3);
  EXPECT_EQ(calls.back(), "clock");
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "clock"), 1);
}

TEST_F(MainTest, AutosavesEveryFiveSecondsOfGameTime) {
  Main m;
  EXPECT_FALSE(device.store.HasKey("main_game_data"));
  Frames(m, 299);  // 4.98 s
  EXPECT_FALSE(device.store.HasKey("main_game_data"));
  // Now 301 frames, or 5.017 s. Stopping at 300 would depend on how the sum of rounded float steps
  // compares with 5.
  Frames(m, 2);
  EXPECT_TRUE(device.store.HasKey("main_game_data"));
  const int commits = device.store.commits;
  Frames(m, 300);
  EXPECT_EQ(device.store.commits, commits + 1);
  // Game time stands still while paused by a zero time scale: no save.
  m.SetTimeScale(0);
  // Ten seconds of real time, enough for two autosaves if the timer ignored the time scale.
  Frames(m, 600);
  EXPECT_EQ(device.store.commits, commits + 1);
}

TEST_F(MainTest, FirstLaunchLastsFiveSecondsAndHonoursAClockSetBack) {
  Main m;
  EXPECT_TRUE(Main::isFirstLaunch());
  device.clock.Advance(TimeSpan::FromSeconds(6));
  m.OnApplicationPause(true);
  // A resume sets startTime to the current time, so a changed clock is followed by one before the
  // launch is judged again.
  m.OnApplicationPause(false);
  EXPECT_FALSE(Main::isFirstLaunch());
  // The time since the first launch is now minus three hours. That is below five seconds, so it
  // counts as a first launch again.
  device.clock.Set(Main::data->firstLaunchTime - TimeSpan::FromHours(3));
  m.OnApplicationPause(false);
  EXPECT_TRUE(Main::isFirstLaunch());
}

TEST_F(MainTest, PauseResumeAndQuitRunTheirStepsInOrder) {
  Main m(RecordingHooks());
  // Drops the start-up entries so that the comparison holds the pause steps alone.
  calls.clear();
  Main::data->crystals = 42;
  m.OnApplicationPause(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"crystals", "schedule"}));
  EXPECT_FALSE(device.store.HasKey("main_game_data"));  // nothing saved on pause
  calls.clear();
  device.clock.Advance(TimeSpan::FromMinutes(3));
  m.OnApplicationPause(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"cancel", "clock"}));
  EXPECT_EQ(Main::startTime, device.clock.UtcNow());
  EXPECT_EQ(Main::data->crystals_difference, 42);
  calls.clear();
  // What settles at quit lands in the quit-time save.
  auto quitting = Main::OnApplicationQuitting.Subscribe([&] {
    calls.push_back("quitting");
    // Finding 77 in the stored text proves that the event is raised before the document is
    // written.
    Main::data->level = 77;
  });
  m.OnApplicationQuit();
  EXPECT_EQ(calls, (std::vector<std::string>{"quitting", "cancel", "schedule"}));
  EXPECT_TRUE(device.store.HasKey("main_game_data"));
  EXPECT_NE(device.store.GetString("main_game_data").find("\"level\":77"), std::string::npos);
  EXPECT_FALSE(device.store.HasPendingChanges());
}

TEST_F(MainTest, FrameTasksAndSequencesRunOnGameAndRealTime) {
  Main m;
  std::vector<std::string> log;
  Main::Tasks().AfterSeconds(1.0f, [&] { log.push_back("game"); });
  Main::Tasks().AfterRealtimeSeconds(1.0, [&] { log.push_back("real"); });
  // Due at 0.5 s of game time, so without the cancel it would be in the log before the sequence
  // ends.
  const auto cancelled = Main::Tasks().AfterSeconds(0.5f, [&] { log.push_back("cancelled"); });
  Main::Tasks().Cancel(cancelled);
  bool flag = false;
  // The lambda must outlive its coroutine: the body reads captures through it.
  auto body = [&]() -> FrameSequence {
    log.push_back("seq start");
    co_await WaitUntil{[&] { return flag; }};
    log.push_back("seq flag");
    co_await WaitSeconds{0.25f};
    log.push_back("seq end");
  };
  auto seq = body();
  m.SetTimeScale(0.5f);
  Frames(m, 60);  // 1 s real, 0.5 s game
  EXPECT_EQ(log, (std::vector<std::string>{"seq start", "real"}));
  flag = true;
  m.SetTimeScale(1.0f);
  Frames(m, 1);
  EXPECT_EQ(log.back(), "seq flag");
  // Game time goes from about 0.52 s to 1.1 s. The sequence's 0.25 s wait began when the flag was
  // seen, so it ends near 0.77 s, ahead of the task due at 1 s.
  Frames(m, 35);
  EXPECT_EQ(log, (std::vector<std::string>{"seq start", "real", "seq flag", "seq end", "game"}));
  EXPECT_TRUE(seq.Done());
}

TEST_F(MainTest, DestroyingASequenceCancelsItsWait) {
  Main m;
  int resumed = 0;
  auto body = [&]() -> FrameSequence {
    co_await WaitSeconds{0.1f};
    ++resumed;
  };
  { auto seq = body(); }
  Frames(m, 30);
  EXPECT_EQ(resumed, 0);
}

}  // namespace
}  // namespace verdelle
