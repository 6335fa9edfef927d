// Popups with a keyboard: Enter and Space press the open popup's default
// button (the green one), once per press; Escape stays the back key.
#include <gtest/gtest.h>

#include "events/scene/ConfirmationPopup.h"
#include "events/scene/ExitPopup.h"
#include "events/scene/TipPopup.h"
#include "platform/PlatformServices.h"
#include "platform/qt/Button.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

class PopupKeysTest : public ::testing::Test {
 protected:
  PopupKeysTest() { h.Step(3); }  // the scene starts
  GameHarness h;
  ConfirmationPopup& confirm = *ConfirmationPopup::Instance();
};

TEST_F(PopupKeysTest, EnterAndSpaceConfirmInAConfirmationPopup) {
  for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    int calls = 0;
    confirm.Show([&] { ++calls; });
    h.StepSeconds(0.6);
    h.Key(key);
    EXPECT_EQ(calls, 1) << key;
    EXPECT_FALSE(confirm.IsOpen()) << key;
    // With the popup gone the key presses nothing more.
    h.Key(key);
    EXPECT_EQ(calls, 1) << key;
  }
}

TEST_F(PopupKeysTest, AHeldKeyPressesOnceAndEscapeCancels) {
  int calls = 0;
  confirm.Show([&] { ++calls; });
  h.StepSeconds(0.6);
  h.Key(Qt::Key_Return, Qt::NoModifier, true);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(confirm.IsOpen());
  h.PressBack();
  h.Step();
  h.ReleaseBack();
  h.Step();
  EXPECT_FALSE(confirm.IsOpen());
  EXPECT_EQ(calls, 0);
}

TEST_F(PopupKeysTest, OnlyTheOpenPopupIsPressed) {
  // A popup opened over another replaces it: Enter belongs to the new one.
  int calls = 0;
  confirm.Show([&] { ++calls; });
  TipPopup::NeedOxygen();
  h.StepSeconds(0.6);
  ASSERT_TRUE(TipPopup::Instance()->IsOpen());
  ASSERT_NE(TipPopup::Instance()->defaultButton, nullptr);
  h.Key(Qt::Key_Space);
  EXPECT_FALSE(TipPopup::Instance()->IsOpen());
  EXPECT_EQ(calls, 0);
}

TEST_F(PopupKeysTest, EnterInTheExitPopupKeepsPlaying) {
  auto& sdk = dynamic_cast<DesktopAdSdk&>(PlatformServices::adSdk());
  ExitPopup::Instance()->Show();
  h.StepSeconds(0.6);
  ASSERT_TRUE(ExitPopup::Instance()->IsOpen());
  h.Key(Qt::Key_Return);
  EXPECT_FALSE(ExitPopup::Instance()->IsOpen());
  EXPECT_FALSE(sdk.QuitRequested());
}

}  // namespace
}  // namespace verdelle
