// The notice of a save that failed: shown by the autosave's first failure,
// not again while the disk keeps refusing, and again after a recovery.
#include "events/scene/AlertPopup.h"

#include <gtest/gtest.h>

#include "core/Main.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

TEST(AlertPopupTest, AFailingAutosaveIsToldOnceUntilASaveGetsThrough) {
  GameHarness h;
  h.Step(3);
  AlertPopup& alert = *AlertPopup::Instance();
  h.device.store.failCommits = true;
  h.StepSeconds(Main::kAutoSaveSeconds + 1);
  ASSERT_TRUE(alert.IsOpen());
  EXPECT_EQ(alert.text(), AlertPopup::kSaveFailed);
  ASSERT_TRUE(h.Tap("AlertPopup.Ok"));
  h.StepSeconds(Main::kAutoSaveSeconds * 2 + 1);
  EXPECT_FALSE(alert.IsOpen());
  EXPECT_TRUE(h.device.store.HasPendingChanges());

  h.device.store.failCommits = false;
  h.StepSeconds(Main::kAutoSaveSeconds + 1);
  EXPECT_FALSE(h.device.store.HasPendingChanges());
  EXPECT_FALSE(alert.IsOpen());
  h.device.store.failCommits = true;
  h.StepSeconds(Main::kAutoSaveSeconds + 1);
  EXPECT_TRUE(alert.IsOpen());
  h.device.store.failCommits = false;
}

}  // namespace
}  // namespace verdelle
