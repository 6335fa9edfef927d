// Minimised or hidden is the background, focus loss is not; quit runs once.
#include "platform/qt/AppLifecycle.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "app/Game.h"
#include "core/Main.h"
#include "platform/qt/FrameLoop.h"
#include "platform/qt/GameView.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

// Every test starts from a game that has already run three frames. Reminders() counts the
// notifications still pending on the harness's platform, so a cancelled one no longer counts.
class AppLifecycleTest : public ::testing::Test {
 protected:
  AppLifecycleTest() { h.Step(3); }
  size_t Reminders() const { return h.platform.notifications.Pending().size(); }
  GameHarness h;
};

TEST_F(AppLifecycleTest, MinimisingPausesAndRestoringResumes) {
  int paused = 0, resumed = 0;
  Subscription p = AppLifecycle::OnPaused.Subscribe([&] { ++paused; });
  Subscription r = AppLifecycle::OnResumed.Subscribe([&] { ++resumed; });
  // Started here so that running() being false after minimising means the loop was stopped, not
  // that it never ran.
  h.game().loop().Start();
  h.Minimise();
  EXPECT_TRUE(h.game().lifecycle().inBackground());
  EXPECT_FALSE(h.game().loop().running());
  EXPECT_EQ(Reminders(), 2u);  // scheduled on the way out
  EXPECT_EQ(paused, 1);
  // Ten minutes pass while minimised, so startTime can equal the clock's present time after
  // Restore() only if returning set it anew.
  h.device.clock.Advance(TimeSpan::FromMinutes(10));
  h.Restore();
  EXPECT_FALSE(h.game().lifecycle().inBackground());
  EXPECT_TRUE(h.game().loop().running());
  EXPECT_EQ(Reminders(), 0u);  // cancelled on return
  EXPECT_EQ(Main::startTime, h.device.clock.UtcNow());
  EXPECT_EQ(resumed, 1);
  h.game().loop().Stop();
}

TEST_F(AppLifecycleTest, LosingFocusIsNotTheBackgroundButHidingIs) {
  QEvent deactivate(QEvent::WindowDeactivate);
  // sendEvent delivers before it returns, so the check can follow directly, with no event
  // processing between.
  QCoreApplication::sendEvent(&h.view(), &deactivate);
  EXPECT_FALSE(h.game().lifecycle().inBackground());
  h.view().hide();
  QCoreApplication::processEvents();
  EXPECT_TRUE(h.game().lifecycle().inBackground());
  h.view().show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(h.game().lifecycle().inBackground());
}

TEST_F(AppLifecycleTest, ClosingTheWindowIsNotTheBackground) {
  // Closing also takes the window off the screen, yet unlike hide() above it must neither pause
  // the game nor schedule reminders.
  h.view().close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(h.game().lifecycle().inBackground());
  EXPECT_EQ(Reminders(), 0u);
}

TEST_F(AppLifecycleTest, QuitSavesAndLeavesTwoFreshRemindersOnce) {
  // Removed first, so finding the key afterwards proves that Quit() wrote it; no pending changes
  // means it was committed too.
  h.device.store.DeleteKey("main_game_data");
  h.game().lifecycle().Quit();
  EXPECT_TRUE(h.device.store.HasKey("main_game_data"));
  EXPECT_FALSE(h.device.store.HasPendingChanges());
  EXPECT_EQ(Reminders(), 2u);
  // Taken after the first Quit(), so a second one that saved again would raise the count.
  const int commits = h.device.store.commits;
  h.game().lifecycle().Quit();
  EXPECT_EQ(h.device.store.commits, commits);
  // After quitting, minimising does not pause any more.
  h.Minimise();
  EXPECT_FALSE(h.game().lifecycle().inBackground());
}

}  // namespace
}  // namespace verdelle
