// Persistent countdowns: scheduling, frames, restarts, the clock-trust flags and the stored keys.
#include "core/Timer.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/Main.h"
#include "platform/Device.h"
#include "services/TimeCheatDetector.h"

namespace verdelle {
namespace {

// TimeSpan counts ticks, ten million to the second: Seconds(10) is 100000000, the very text the
// first test expects in the store.
constexpr TimeSpan Seconds(int64_t s) { return TimeSpan(s * TimeSpan::TicksPerSecond); }
constexpr TimeSpan Minutes(int64_t m) { return TimeSpan(m * TimeSpan::TicksPerMinute); }
constexpr TimeSpan Hours(int64_t h) { return TimeSpan(h * TimeSpan::TicksPerHour); }
// The smallest step the clock can take. A timer standing exactly at its end still runs, so tests
// add one tick to cross it.
constexpr TimeSpan kTick(1);

// The detector flags and the frame event are static and outlive each test, so the fixture resets
// them on the way out, and the flags on the way in as well. The timers read the clock and store of
// `device`.
class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override { TimeCheatDetector::isChecking = TimeCheatDetector::cheated = false; }
  void TearDown() override {
    TimeCheatDetector::isChecking = TimeCheatDetector::cheated = false;
    // Several tests compare the handler count with exactly 0 or 1, so a handler left behind by one
    // test would upset the next.
    Main::OnUpdate.Clear();
  }

  // The timers only need the frame event; no Main has to exist.
  static void Frame() { Main::OnUpdate.Raise(); }
  // Moves the clock without raising a frame. A timer whose end has passed therefore stays active
  // until the test calls Frame().
  void Pass(TimeSpan d) { device.clock.Advance(d); }
  // The fallback text can't equal a stored number, so a missing key fails a comparison visibly.
  std::string Stored(const std::string& key) { return device.store.GetString(key, "<missing>"); }

  TestDevice device;
};

// Counts what a timer raises.
struct Counter {
  // Both handlers capture `this`, so a Counter has to stay where it was built. The counts are
  // declared before the subscriptions: they are zeroed before a handler can run and are destroyed
  // after the subscriptions.
  explicit Counter(Timer& t)
      : updates(t.OnUpdate.Subscribe([this] { ++updateCount; })),
        completes(t.OnComplete.Subscribe([this] { ++completeCount; })) {}
  int updateCount = 0;
  int completeCount = 0;
  Subscription updates, completes;
};

TEST_F(TimerTest, ScheduleWritesBothKeysAndFlushes) {
  Timer t("fertilizer-island0timer");
  EXPECT_FALSE(t.isActive);
  // Taken after construction, so only commits made by scheduling count below.
  const int commits = device.store.commits;
  t.ScheduleTimer(Seconds(10));
  const DateTime expected = device.clock.UtcNow() + Seconds(10);
  EXPECT_TRUE(t.isActive);
  EXPECT_EQ(t.expiryTime, expected);
  EXPECT_EQ(t.setTimeSpan, Seconds(10));
  EXPECT_EQ(Stored("fertilizer-island0timer"), std::to_string(expected.ToBinary()));
  EXPECT_EQ(Stored("fertilizer-island0timerTimespan"), "100000000");
  EXPECT_GT(device.store.commits, commits);
  EXPECT_FALSE(device.store.HasPendingChanges());
  EXPECT_TRUE(t.IsListening());
}

TEST_F(TimerTest, ScheduleIgnoresNonPositiveSpansAndRunningTimers) {
  Timer t("k");
  // Neither span may leave a trace: no active flag, no frame handler, no key.
  for (TimeSpan span : {TimeSpan::Zero(), -Seconds(5)}) {
    t.ScheduleTimer(span);
    EXPECT_FALSE(t.isActive);
    EXPECT_FALSE(t.IsListening());
    EXPECT_FALSE(device.store.HasKey("k"));
  }
  t.ScheduleTimer(Minutes(1));
  const DateTime expiry = t.expiryTime;
  Pass(Seconds(20));
  // The twenty seconds matter: had the second call been accepted, both the end and the span would
  // differ from the first ones.
  t.ScheduleTimer(Hours(1));
  EXPECT_EQ(t.expiryTime, expiry);
  EXPECT_EQ(t.setTimeSpan, Minutes(1));
  EXPECT_EQ(Stored("kTimespan"), std::to_string(Minutes(1).Ticks()));
}

TEST_F(TimerTest, CompletesOnceInTheFirstFrameAfterTheEnd) {
  Timer t("k");
  Counter c(t);
  t.ScheduleTimer(Seconds(10));
  Frame();
  Pass(Seconds(10));
  Frame();  // exactly at the end: not yet
  EXPECT_TRUE(t.isActive);
  EXPECT_EQ(c.completeCount, 0);
  Pass(kTick);
  Frame();
  // Three frames ran: at 0 s, at 10 s and one tick later. Each raised OnUpdate, and the last one
  // OnComplete too.
  EXPECT_EQ(c.updateCount, 3);
  EXPECT_EQ(c.completeCount, 1);
  EXPECT_FALSE(t.isActive);
  // Completion removes both keys and flushes, so a restart can't find the finished wait and
  // complete it again.
  EXPECT_FALSE(device.store.HasKey("k"));
  EXPECT_FALSE(device.store.HasKey("kTimespan"));
  EXPECT_FALSE(device.store.HasPendingChanges());
  // An ended timer no longer listens to frames.
  Pass(Seconds(10));
  Frame();
  EXPECT_EQ(c.updateCount, 3);
  EXPECT_EQ(c.completeCount, 1);
  EXPECT_EQ(Main::OnUpdate.HandlerCount(), 0u);
}

TEST_F(TimerTest, CompletionHandlersSeeAnInactiveTimerAndMayScheduleAgain) {
  Timer t("k");
  int completes = 0;
  // The timer has to clear its active flag and its keys before it raises OnComplete. Otherwise
  // this ScheduleTimer would be ignored as a call on a running timer, or would adopt the old
  // stored end.
  auto sub = t.OnComplete.Subscribe([&] {
    ++completes;
    EXPECT_FALSE(t.isActive);
    EXPECT_FALSE(device.store.HasKey("k"));
    t.ScheduleTimer(Seconds(5));
  });
  t.ScheduleTimer(Seconds(5));
  Pass(Seconds(6));
  Frame();
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(t.isActive);
  // The new wait counts from the frame that completed the old one, 6 + 5 = 11 s after the first
  // schedule, not from the old end at 5 s.
  EXPECT_EQ(t.expiryTime, device.clock.UtcNow() + Seconds(5));
  EXPECT_TRUE(device.store.HasKey("k"));
  Pass(Seconds(6));
  Frame();
  EXPECT_EQ(completes, 2);
  // Two completions and two new waits still leave one frame handler; a second one would step the
  // timer twice per frame.
  EXPECT_EQ(Main::OnUpdate.HandlerCount(), 1u);
}

TEST_F(TimerTest, NothingHappensWhileTheClockIsChecked) {
  Timer t("k");
  Counter c(t);
  t.ScheduleTimer(Seconds(10));
  Pass(Minutes(1));
  TimeCheatDetector::isChecking = true;
  Frame();
  // The end passed fifty seconds ago, yet a running check holds back both events. The first frame
  // after the check raises them together.
  EXPECT_EQ(c.updateCount, 0);
  EXPECT_TRUE(t.isActive);
  TimeCheatDetector::isChecking = false;
  Frame();
  EXPECT_EQ(c.updateCount, 1);
  EXPECT_EQ(c.completeCount, 1);
}

TEST_F(TimerTest, AManipulatedClockFreezesTheTimer) {
  Timer t("k");
  Counter c(t);
  t.ScheduleTimer(Hours(2));
  Pass(Hours(3));
  TimeCheatDetector::cheated = true;
  Frame();
  Frame();
  // Unlike a running check, the cheated flag lets OnUpdate through and withholds only the
  // completion.
  EXPECT_EQ(c.updateCount, 2);
  EXPECT_EQ(c.completeCount, 0);
  EXPECT_TRUE(t.isActive);
  // Three hours into a two-hour wait the plain difference would be minus one hour. While the flag
  // is set the timer reports one hour left and no progress, so it can't look finished.
  EXPECT_EQ(t.GetTimeLeft(), Hours(1));
  EXPECT_EQ(t.GetPercentage(), 0.0f);
  TimeCheatDetector::cheated = false;
  Frame();
  EXPECT_EQ(c.completeCount, 1);
}

TEST_F(TimerTest, TimeLeftAndPercentage) {
  Timer t("k");
  t.ScheduleTimer(Hours(1));
  // A fresh wait has its whole span left.
  EXPECT_EQ(t.GetTimeLeft(), Hours(1));
  EXPECT_FLOAT_EQ(t.GetPercentage(), 0.0f);
  Pass(Minutes(20));
  EXPECT_EQ(t.GetTimeLeft(), Minutes(40));
  EXPECT_NEAR(t.GetPercentage(), 1.0f / 3.0f, 1e-6);
  Pass(Minutes(40));
  EXPECT_EQ(t.GetTimeLeft(), TimeSpan::Zero());
  EXPECT_FLOAT_EQ(t.GetPercentage(), 1.0f);
  // Past the end (frames not yet run) the time left is negative and the wait is done.
  Pass(Seconds(5));
  EXPECT_EQ(t.GetTimeLeft(), -Seconds(5));
  EXPECT_FLOAT_EQ(t.GetPercentage(), 1.0f);
}

TEST_F(TimerTest, ClockMovedBackWhileRunningStaysWithinOneSpan) {
  Timer t("k");
  t.ScheduleTimer(Hours(1));
  Pass(Minutes(10));
  // Ten minutes in, the clock goes back thirty and stands twenty minutes before the start of the
  // wait.
  device.clock.SetWallClockOnly(device.clock.UtcNow() - Minutes(30));
  // 80 minutes until the stored end fold into 20 minutes of a one-hour span.
  EXPECT_EQ(t.GetTimeLeft(), Minutes(20));
  // Progress follows the folded value: 1 - 20/60.
  EXPECT_NEAR(t.GetPercentage(), 2.0f / 3.0f, 1e-6);
}

TEST_F(TimerTest, AnInactiveTimerHasNothingLeft) {
  Timer t("k");
  // A wait standing exactly at its end reports the same two values, so only isActive tells an idle
  // timer from one about to complete.
  EXPECT_EQ(t.GetTimeLeft(), TimeSpan::Zero());
  EXPECT_FLOAT_EQ(t.GetPercentage(), 1.0f);
}

TEST_F(TimerTest, RestartResumesFromTheStoredKeys) {
  DateTime expiry;
  {
    // Leaving this scope destroys the timer but keeps its keys, which is how these tests imitate a
    // restart.
    Timer first("plantWaiting3120");
    first.ScheduleTimer(Hours(1));
    expiry = first.expiryTime;
  }
  EXPECT_EQ(Main::OnUpdate.HandlerCount(), 0u);
  Pass(Minutes(15));
  Timer again("plantWaiting3120");
  EXPECT_TRUE(again.isActive);
  EXPECT_TRUE(again.IsListening());
  EXPECT_EQ(again.expiryTime, expiry);
  // The kind has to survive the trip through the stored text.
  EXPECT_EQ(again.expiryTime.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(again.setTimeSpan, Hours(1));
  EXPECT_EQ(again.GetTimeLeft(), Minutes(45));
}

TEST_F(TimerTest, TwoTimersOnOneKeyShareTheStoredEnd) {
  // Built while the key is still absent, so it stays inactive even after `first` stores a wait
  // under the same key.
  Timer early("k");
  Timer first("k");
  first.ScheduleTimer(Minutes(5));
  Timer second("k");
  EXPECT_TRUE(second.isActive);
  EXPECT_EQ(second.expiryTime, first.expiryTime);
  // A timer built before the wait was stored does not overwrite it when scheduled.
  const std::string stored = Stored("k");
  Pass(Minutes(1));
  early.ScheduleTimer(Hours(1));
  EXPECT_EQ(Stored("k"), stored);
  EXPECT_EQ(Stored("kTimespan"), std::to_string(Minutes(5).Ticks()));
}

TEST_F(TimerTest, ASecondTimerScheduledOnAStoredKeyAdoptsTheStoredWait) {
  Timer early("k");
  Timer first("k");
  first.ScheduleTimer(Minutes(5));
  const DateTime end = first.expiryTime;
  Pass(Minutes(1));
  early.ScheduleTimer(Hours(1));
  EXPECT_TRUE(early.isActive);
  EXPECT_EQ(early.expiryTime, end);
  EXPECT_EQ(early.setTimeSpan, Minutes(5));
  // Five minutes less the one that passed; the hour asked for is dropped.
  EXPECT_EQ(early.GetTimeLeft(), Minutes(4));
  EXPECT_TRUE(early.IsListening());
  // Both complete in the same frame, the first after the shared end.
  Counter firstCount(first), earlyCount(early);
  // One minute plus four puts the clock exactly on the shared end, where neither timer may
  // complete yet.
  Pass(Minutes(4));
  Frame();
  EXPECT_EQ(earlyCount.completeCount, 0);
  Pass(kTick);
  Frame();
  EXPECT_EQ(firstCount.completeCount, 1);
  // Completing removes the shared keys, and whichever timer steps second must still complete
  // without them.
  EXPECT_EQ(earlyCount.completeCount, 1);
  EXPECT_FALSE(early.isActive);
}

TEST_F(TimerTest, ClockSetBackPullsTheEndIn) {
  {
    Timer t("k");
    t.ScheduleTimer(Hours(1));
  }
  const std::string stored = Stored("k");
  device.clock.SetWallClockOnly(device.clock.UtcNow() - Hours(2));
  Timer t("k");
  // The stored end is now three hours ahead, more than its one-hour span allows, so loading cuts
  // it to now plus one span. A timer already running folds the excess instead.
  EXPECT_EQ(t.expiryTime, device.clock.UtcNow() + Hours(1));
  EXPECT_EQ(t.GetTimeLeft(), Hours(1));
  EXPECT_EQ(Stored("k"), stored);  // the correction is not written back
}

TEST_F(TimerTest, AnEndPassedWhileAwayCompletesOnTheFirstFrame) {
  {
    Timer t("k");
    t.ScheduleTimer(Minutes(5));
  }
  Pass(Hours(3));
  Timer t("k");
  Counter c(t);
  // The constructor leaves an overdue wait active, because nobody can have subscribed to
  // OnComplete yet.
  EXPECT_TRUE(t.isActive);
  Frame();
  EXPECT_EQ(c.completeCount, 1);
  EXPECT_FALSE(device.store.HasKey("k"));
}

TEST_F(TimerTest, ForceInitDropsTheStoredWait) {
  {
    Timer t("k");
    t.ScheduleTimer(Minutes(5));
  }
  // The second argument makes the constructor remove both keys and flush instead of resuming the
  // five-minute wait.
  Timer t("k", true);
  EXPECT_FALSE(t.isActive);
  EXPECT_FALSE(t.IsListening());
  EXPECT_FALSE(device.store.HasKey("k"));
  EXPECT_FALSE(device.store.HasKey("kTimespan"));
  EXPECT_FALSE(device.store.HasPendingChanges());
}

TEST_F(TimerTest, InvalidateStopsWithoutCompleting) {
  Timer t("k");
  Counter c(t);
  t.ScheduleTimer(Seconds(1));
  t.Invalidate();
  EXPECT_FALSE(t.isActive);
  EXPECT_FALSE(t.IsListening());
  EXPECT_FALSE(device.store.HasKey("k"));
  EXPECT_FALSE(device.store.HasPendingChanges());
  // Goes past the old end, so a handler still attached would show up in the counts.
  Pass(Seconds(2));
  Frame();
  EXPECT_EQ(c.updateCount, 0);
  EXPECT_EQ(c.completeCount, 0);
}

TEST_F(TimerTest, AStoredSpanOfZeroOrLessCompletesOnTheNextFrame) {
  // The list type is spelled out because string literals mixed with nullptr give no type to
  // deduce.
  for (const char* span : std::initializer_list<const char*>{"0", "-600000000", nullptr}) {
    // The end lies an hour ahead, so only the span can be the cause of the completion.
    const DateTime end = device.clock.UtcNow() + Hours(1);
    device.store.SetString("k", std::to_string(end.ToBinary()));
    if (span) device.store.SetString("kTimespan", span);  // a missing span reads as 0
    Timer t("k");
    Counter c(t);
    EXPECT_TRUE(t.isActive);
    EXPECT_EQ(t.GetTimeLeft(), TimeSpan::Zero()) << (span ? span : "missing");
    EXPECT_FLOAT_EQ(t.GetPercentage(), 1.0f);
    Frame();
    EXPECT_EQ(c.completeCount, 1) << (span ? span : "missing");
    EXPECT_FALSE(device.store.HasKey("k"));
    // The last round relies on this: it writes no span and needs the one from the round before to
    // be gone.
    EXPECT_FALSE(device.store.HasKey("kTimespan"));
  }
}

TEST_F(TimerTest, UnreadableStoredValuesCountAsNoTimer) {
  // Paired with the unreadable spans, so in those rows the span alone is at fault.
  const std::string goodEnd = std::to_string((device.clock.UtcNow() + Hours(1)).ToBinary());
  // A null `end` stands for goodEnd. The bad ends are text, an empty value, trailing and leading
  // characters around a number, and twenty nines, which exceed a signed 64-bit integer. Spans must
  // be whole numbers, so "1.5" fails as well.
  const struct {
    const char* end;
    const char* span;
  } cases[] = {
      {"abc", "100"}, {"", "100"},      {"12x", "100"},    {"99999999999999999999", "100"},
      {" 12", "100"}, {nullptr, "1.5"}, {nullptr, "soon"},
  };
  for (const auto& c : cases) {
    device.store.SetString("k", c.end ? c.end : goodEnd);
    device.store.SetString("kTimespan", c.span);
    Timer t("k");
    EXPECT_FALSE(t.isActive) << (c.end ? c.end : c.span);
    EXPECT_FALSE(t.IsListening());
    // One unreadable value is enough to remove both keys.
    EXPECT_FALSE(device.store.HasKey("k"));
    EXPECT_FALSE(device.store.HasKey("kTimespan"));
  }
  // A value of another type reads as missing.
  device.store.SetInt("k", 5);
  Timer t("k");
  EXPECT_FALSE(t.isActive);
}

TEST_F(TimerTest, ADestroyedTimerIsNeverCalled) {
  auto t = std::make_unique<Timer>("k");
  t->ScheduleTimer(Seconds(1));
  EXPECT_EQ(Main::OnUpdate.HandlerCount(), 1u);
  t.reset();
  EXPECT_EQ(Main::OnUpdate.HandlerCount(), 0u);
  Pass(Seconds(2));
  // The frame is itself the check: a handler still registered would run on a destroyed timer.
  Frame();
}

TEST_F(TimerTest, AHandlerMayDestroyItsTimer) {
  auto t = std::make_unique<Timer>("k");
  int after = 0;
  // Subscribed to the frame event after the timer, so it runs after the timer's step.
  auto later = Main::OnUpdate.Subscribe([&] { ++after; });
  // Destroys the timer while it is raising its own event, so its frame step may not touch a member
  // after this handler returns.
  auto sub = t->OnUpdate.Subscribe([&] { t.reset(); });
  t->ScheduleTimer(Seconds(1));
  Pass(Seconds(2));
  // The wait is a second overdue, so this frame would complete it and remove the keys if the
  // handler had not destroyed the timer first.
  Frame();
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(after, 1);
  // The keys stay: the wait was neither completed nor invalidated.
  EXPECT_TRUE(device.store.HasKey("k"));
}

}  // namespace
}  // namespace verdelle
