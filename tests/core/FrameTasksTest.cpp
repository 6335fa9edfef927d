// Frame tasks on their own frame clock: game time, real time, conditions and cancelling.
#include "core/FrameTasks.h"

#include <gtest/gtest.h>

#include <string>

namespace verdelle {
namespace {

// Drives FrameTasks from a FrameClock that the fixture owns, so time moves by exact steps. Frame()
// advances the clock and then updates the tasks, while the callbacks made by Note append one
// letter to a shared log, whose text shows which tasks ran and in what order. Some tests call
// Update without moving the clock, to look at tasks that are due from the start.
class FrameTasksTest : public ::testing::Test {
 protected:
  // The clock moves first, so a task due exactly at the new time runs in this same frame.
  void Frame(float dt) {
    clock.Advance(dt);
    tasks.Update();
  }
  std::function<void()> Note(char c) {
    return [this, c] { log.push_back(c); };
  }

  // Declared before tasks, whose initialiser takes it.
  FrameClock clock;
  FrameTasks tasks{clock};
  std::string log;
};

TEST_F(FrameTasksTest, GameTimeTasksRunOnceTheirTimeIsReached) {
  tasks.AfterSeconds(1.0f, Note('b'));
  tasks.AfterSeconds(0.5f, Note('a'));
  Frame(0.25f);
  EXPECT_EQ(log, "");
  Frame(0.25f);  // exactly at 0.5 s
  EXPECT_EQ(log, "a");
  Frame(0.25f);
  Frame(0.25f);
  EXPECT_EQ(log, "ab");
  EXPECT_EQ(tasks.PendingCount(), 0u);
  Frame(1.0f);
  EXPECT_EQ(log, "ab");
}

TEST_F(FrameTasksTest, TimeScaleSlowsGameTimeButNotRealTime) {
  clock.timeScale = 0.5f;
  tasks.AfterSeconds(1.0f, Note('g'));
  tasks.AfterRealtimeSeconds(1.0, Note('r'));
  // At scale 0.5 this frame adds 1 s of real time but 0.5 s of game time, so just the real-time
  // task is due; the next frame brings game time to 1.0.
  Frame(1.0f);
  EXPECT_EQ(log, "r");
  Frame(1.0f);
  EXPECT_EQ(log, "rg");
  clock.timeScale = 0.0f;  // paused game time
  tasks.AfterSeconds(0.25f, Note('p'));
  Frame(10.0f);
  EXPECT_EQ(log, "rg");
}

TEST_F(FrameTasksTest, ConditionTasksRunWhenTheConditionHolds) {
  bool ready = false;
  int asked = 0;
  tasks.When(
      [&] {
        ++asked;
        return ready;
      },
      Note('c'));
  Frame(0.1f);
  Frame(0.1f);
  EXPECT_EQ(log, "");
  EXPECT_EQ(asked, 2);
  ready = true;
  Frame(0.1f);
  EXPECT_EQ(log, "c");
  Frame(0.1f);
  // Still 3: once the condition has held, the task is gone and is not asked again.
  EXPECT_EQ(asked, 3);
  tasks.When(nullptr, Note('n'));  // no condition: due at once
  Frame(0.1f);
  EXPECT_EQ(log, "cn");
}

TEST_F(FrameTasksTest, CancelledTasksNeverRun) {
  const auto a = tasks.AfterSeconds(0.5f, Note('a'));
  const auto b = tasks.When([] { return true; }, Note('b'));
  EXPECT_TRUE(tasks.IsPending(a));
  tasks.Cancel(a);
  tasks.Cancel(b);
  tasks.Cancel(999);  // unknown: nothing happens
  EXPECT_FALSE(tasks.IsPending(a));
  EXPECT_FALSE(tasks.IsPending(0));
  Frame(1.0f);
  EXPECT_EQ(log, "");
  EXPECT_EQ(tasks.PendingCount(), 0u);
}

TEST_F(FrameTasksTest, TasksMayCancelOthersDueInTheSameFrame) {
  FrameTasks::TaskId later = 0;
  const auto first = tasks.AfterSeconds(0.5f, [&] {
    log.push_back('a');
    // Both tasks are due in this frame, so being due must not be enough to run: a cancel from an
    // earlier callback still counts.
    tasks.Cancel(later);
  });
  later = tasks.AfterSeconds(0.5f, Note('b'));
  Frame(0.5f);
  EXPECT_EQ(log, "a");
  EXPECT_FALSE(tasks.IsPending(first));
  EXPECT_FALSE(tasks.IsPending(later));
}

TEST_F(FrameTasksTest, AConditionMayCancelItsOwnTask) {
  FrameTasks::TaskId self = 0;
  self = tasks.When(
      [&] {
        // The cancel wins over the true returned right after it.
        tasks.Cancel(self);
        return true;
      },
      Note('x'));
  Frame(0.1f);
  EXPECT_EQ(log, "");
  EXPECT_EQ(tasks.PendingCount(), 0u);
}

TEST_F(FrameTasksTest, TasksAddedWhileRunningWaitForTheNextFrame) {
  std::function<void()> again = [&] {
    log.push_back('r');
    if (log.size() < 3) tasks.AfterSeconds(0.0f, again);
  };
  tasks.AfterSeconds(0.0f, again);
  tasks.When([] { return true; }, [&] { tasks.When([] { return true; }, Note('w')); });
  // A delay of 0 is due at once, yet a task added during an Update waits for the next. The log
  // grows from "r" to "rrw" to "rrwr"; its length is then 4, so the task no longer adds itself.
  tasks.Update();
  EXPECT_EQ(log, "r");
  tasks.Update();
  EXPECT_EQ(log, "rrw");
  tasks.Update();
  EXPECT_EQ(log, "rrwr");
  tasks.Update();
  EXPECT_EQ(log, "rrwr");
}

TEST_F(FrameTasksTest, IdsAreUniqueAndFinishedTasksAreNotPending) {
  const auto a = tasks.AfterSeconds(0.0f, Note('a'));
  const auto b = tasks.AfterRealtimeSeconds(0.0, Note('b'));
  EXPECT_NE(a, b);
  EXPECT_EQ(tasks.PendingCount(), 2u);
  // A finished task is not pending, even when asked for from within a task.
  tasks.AfterSeconds(0.0f, [&] { EXPECT_FALSE(tasks.IsPending(a)); });
  tasks.Update();
  EXPECT_EQ(log, "ab");
  EXPECT_FALSE(tasks.IsPending(a));
  EXPECT_FALSE(tasks.IsPending(b));
}

}  // namespace
}  // namespace verdelle
