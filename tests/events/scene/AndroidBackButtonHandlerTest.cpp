// The back-key stack: most recent handler first, at most once per 0.25 s,
// the exit popup when nothing else listens.
#include "events/scene/AndroidBackButtonHandler.h"

#include <gtest/gtest.h>

#include "events/TutorialSeams.h"
#include "events/scene/ExitPopup.h"
#include "events/scene/Popup.h"
#include "events/scene/TipPopup.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

class BackKeyTest : public ::testing::Test {
 protected:
  BackKeyTest() { h.Step(30); }  // the scene has started and half a second has passed
  void HoldFor(double seconds) {
    h.PressBack();
    h.StepSeconds(seconds);
    h.ReleaseBack();
  }
  GameHarness h;
};

TEST_F(BackKeyTest, HoldingForASecondActsAtMostFourTimes) {
  int calls = 0;
  AndroidBackButtonHandler handler([&] { ++calls; });
  handler.SetEnabled(true);
  HoldFor(1.0);
  EXPECT_GE(calls, 3);
  EXPECT_LE(calls, 4);
}

// A press and its release between two frames still count: every press is one action.
TEST_F(BackKeyTest, QuickPressesBetweenFramesAreEachOneAction) {
  int calls = 0;
  AndroidBackButtonHandler handler([&] { ++calls; });
  handler.SetEnabled(true);
  for (int i = 0; i < 10; ++i) {
    h.PressBack();
    h.ReleaseBack();
    h.StepSeconds(0.3);
  }
  EXPECT_EQ(calls, 10);
  // Two presses within one frame: the second acts once the interval has passed.
  h.PressBack();
  h.ReleaseBack();
  h.PressBack();
  h.ReleaseBack();
  h.Step();
  EXPECT_EQ(calls, 11);
  h.StepSeconds(0.3);
  EXPECT_EQ(calls, 12);
  h.StepSeconds(1);
  EXPECT_EQ(calls, 12);
}

TEST_F(BackKeyTest, APressWhileTheGuideIsShowingIsDropped) {
  {
    SeamBinding guide = TutorialSeams::isGuiding.Bind([] { return true; });
    h.PressBack();
    h.ReleaseBack();
    h.Step(2);
  }
  h.StepSeconds(0.5);
  EXPECT_FALSE(ExitPopup::Instance()->IsOpen());
}

TEST_F(BackKeyTest, KeyRepeatsNeitherPressNorRelease) {
  int calls = 0;
  AndroidBackButtonHandler handler([&] { ++calls; });
  handler.SetEnabled(true);
  h.PressBack(true);
  h.StepSeconds(0.5);
  EXPECT_EQ(calls, 0);
  h.PressBack();
  h.ReleaseBack(true);  // the system's repeat, not the player letting go
  h.StepSeconds(0.1);
  EXPECT_EQ(calls, 1);
  h.ReleaseBack();
  h.StepSeconds(0.5);
  EXPECT_EQ(calls, 1);
}

TEST_F(BackKeyTest, AHandlerThatClosesItsPopupActsOnceAndTheNextPressGoesToTheOneBefore) {
  int earlier = 0;
  AndroidBackButtonHandler before([&] { ++earlier; });
  before.SetEnabled(true);
  h.StepSeconds(0.3);
  TipPopup::NeedOxygen();
  ASSERT_EQ(AndroidBackButtonHandler::lists().front(), &TipPopup::Instance()->backButton());
  HoldFor(0.2);
  EXPECT_FALSE(TipPopup::Instance()->IsOpen());
  EXPECT_EQ(earlier, 0);
  h.StepSeconds(0.3);
  HoldFor(0.1);
  EXPECT_EQ(earlier, 1);
}

TEST_F(BackKeyTest, AnEmptyFirstEntryDoesNothingAndKeepsTheTime) {
  AndroidBackButtonHandler empty;
  empty.SetEnabled(true);
  const float before = AndroidBackButtonHandler::invokedTime();
  HoldFor(0.5);
  EXPECT_EQ(AndroidBackButtonHandler::invokedTime(), before);
  EXPECT_FALSE(ExitPopup::Instance()->IsOpen());
}

TEST_F(BackKeyTest, WithNoHandlerTheBackKeyOffersTheExitPopupUnlessAPopupIsOpen) {
  ASSERT_TRUE(AndroidBackButtonHandler::lists().empty());
  HoldFor(0.1);
  EXPECT_TRUE(ExitPopup::Instance()->IsOpen());
  // Now the exit popup listens: the back key closes it again.
  h.StepSeconds(0.3);
  HoldFor(0.1);
  EXPECT_FALSE(ExitPopup::Instance()->IsOpen());
  // A screen that counts as a popup without being one holds the exit popup back.
  Popup::isActive = true;
  h.StepSeconds(0.3);
  HoldFor(0.1);
  EXPECT_FALSE(ExitPopup::Instance()->IsOpen());
  Popup::isActive = false;
}

TEST_F(BackKeyTest, NothingHappensWhileTheGuideIsShowing) {
  SeamBinding guide = TutorialSeams::isGuiding.Bind([] { return true; });
  HoldFor(0.5);
  EXPECT_FALSE(ExitPopup::Instance()->IsOpen());
}

TEST_F(BackKeyTest, TheExitPopupQuitsThroughThePublisherOrDefersToTheChannelDialog) {
  ExitPopup::Instance()->Show();
  h.StepSeconds(0.6);
  ASSERT_TRUE(h.Tap("ExitPopup.Exit"));
  EXPECT_TRUE(h.platform.sdk.QuitRequested());

  ExitPopup::Instance()->HideImmediately();
  DesktopAdSettings settings;
  settings.exitDialog = true;
  h.platform.sdk.Configure(settings);
  ExitPopup::Instance()->Show();
  EXPECT_FALSE(ExitPopup::Instance()->IsOpen());
  EXPECT_EQ(h.platform.sdk.ExitDialogOpened(), 1);
}

}  // namespace
}  // namespace verdelle
