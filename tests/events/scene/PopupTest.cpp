// One popup at a time, the shared shadow, the opening animation and the guide lock.
#include "events/scene/Popup.h"

#include <gtest/gtest.h>

#include "events/TutorialSeams.h"
#include "events/scene/ConfirmationPopup.h"
#include "events/scene/PopupShadow.h"
#include "events/scene/TipPopup.h"
#include "platform/qt/Button.h"
#include "platform/qt/GameScene.h"
#include "platform/qt/art/UiPainter.h"
#include "services/SoundClip.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

// Checks the rules common to all popups through two concrete ones, the tip and the confirmation.
// Both use the same shadow, the static list of active popups and the static isActive flag, so
// opening or closing one shows in what the other finds. Sound is judged by how often the whoosh
// was played, and animation by stepping a few frames and reading scale, opacity or shadow colour
// in between.
constexpr int32_t kWhoosh = static_cast<int32_t>(SoundClip::whoosh);

class PopupTest : public ::testing::Test {
 protected:
  PopupTest() { h.Step(3); }  // the scene starts
  GameHarness h;
  TipPopup& tip = *TipPopup::Instance();
  ConfirmationPopup& confirm = *ConfirmationPopup::Instance();
  PopupShadow& shadow = *PopupShadow::Instance();
};

TEST_F(PopupTest, ShowingAnotherClosesTheOpenOneSilentlyAndKeepsOnlyTheNewOne) {
  tip.Show(QStringLiteral("氧气不足"));
  h.Step(30);
  // Counted after the tip has opened, so its own whoosh is not part of the difference.
  const int whooshes = h.Played(kWhoosh);
  confirm.Show();
  EXPECT_FALSE(tip.IsOpen());
  EXPECT_TRUE(confirm.IsOpen());
  ASSERT_EQ(Popup::activePopups().size(), 1u);
  EXPECT_EQ(Popup::activePopups().front(), &confirm);
  EXPECT_TRUE(Popup::isActive);
  EXPECT_EQ(h.Played(kWhoosh), whooshes + 1);  // the new one's, none for the closed one
}

TEST_F(PopupTest, HidingTheLastPopupTurnsTheShadowOffAndClearsIsActive) {
  EXPECT_FALSE(shadow.isVisible());
  tip.Show(QStringLiteral("x"));
  EXPECT_TRUE(shadow.isVisible());
  tip.Hide();
  EXPECT_FALSE(shadow.isVisible());
  EXPECT_FALSE(Popup::isActive);
  EXPECT_TRUE(Popup::activePopups().empty());
  // One whoosh for Show and one for Hide, unlike a popup closed by another, which makes no sound.
  EXPECT_EQ(h.Played(kWhoosh), 2);
}

TEST_F(PopupTest, TheSharedShadowFadesInOnlyWhenItTurnsOn) {
  tip.Show(QStringLiteral("x"));
  h.Step(1);
  // One frame into the fade the shadow is still almost clear; 0.3 s later it has the popup's full
  // colour.
  EXPECT_LT(shadow.color().alpha(), 40);
  h.StepSeconds(0.3);
  EXPECT_EQ(shadow.color(), tip.shadowColor);
  // Replacing the popup keeps the shadow as it is: no flash back to clear.
  confirm.Show();
  h.Step(1);
  EXPECT_TRUE(shadow.isVisible());
  // A fade started anew would have an alpha below 40 after this single frame, as in the first
  // opening.
  EXPECT_EQ(shadow.color(), confirm.shadowColor);
  // Once off, the next popup fades it in again.
  confirm.HideImmediately();
  tip.Show(QStringLiteral("x"));
  h.Step(1);
  EXPECT_LT(shadow.color().alpha(), 40);
}

TEST_F(PopupTest, TheWindowGrowsFromHalfToItsRestScaleCapturedOnTheFirstShow) {
  // Set before the first Show, because that is when the rest scale is captured.
  tip.popup()->setScale(0.8);
  tip.Show(QStringLiteral("x"));
  EXPECT_DOUBLE_EQ(tip.restScale(), 0.8);
  h.Step(2);
  // Growth starts at half of 0.8, that is 0.4, so after two frames the window is still well below
  // its rest scale.
  EXPECT_LT(tip.popup()->scale(), 0.7);
  h.StepSeconds(0.6);
  EXPECT_NEAR(tip.popup()->scale(), 0.8, 1e-6);
  EXPECT_NEAR(tip.popup()->opacity(), 1.0, 1e-6);
  // Its owner changes the scale later; the next opening still grows towards the first one.
  tip.HideImmediately();
  tip.popup()->setScale(1.3);
  tip.Show(QStringLiteral("y"));
  h.StepSeconds(0.6);
  // Were the scale captured on each opening, this would end at 1.3.
  EXPECT_NEAR(tip.popup()->scale(), 0.8, 1e-6);
}

TEST_F(PopupTest, ShowImmediatelyOpensWithoutAnimationOrSound) {
  confirm.ShowImmediately();
  // No frame is stepped after ShowImmediately, so window and shadow must reach their final look
  // within the call itself.
  EXPECT_TRUE(confirm.IsOpen());
  EXPECT_EQ(confirm.popup()->opacity(), 1.0) << "shown at once, even the first time";
  EXPECT_EQ(shadow.color(), confirm.shadowColor);
  EXPECT_EQ(h.Played(kWhoosh), 0);
  confirm.HideImmediately();
  EXPECT_EQ(h.Played(kWhoosh), 0);
}

TEST_F(PopupTest, TheGuideClosesEveryPopupAtTheNextFrame) {
  bool guiding = false;
  // The seam reads the local variable by reference, so the guide can be switched on in the middle
  // of the test.
  SeamBinding guide = TutorialSeams::isGuiding.Bind([&] { return guiding; });
  tip.Show(QStringLiteral("x"));
  h.Step(1);
  EXPECT_TRUE(tip.IsOpen());
  guiding = true;
  h.Step(1);
  EXPECT_FALSE(tip.IsOpen());
  // Show is not refused while the guide runs; the popup is closed by the frame that follows.
  confirm.Show();
  h.Step(1);
  EXPECT_FALSE(confirm.IsOpen());
  EXPECT_FALSE(Popup::isActive);
}

TEST_F(PopupTest, AnOpenPopupKeepsTapsFromWhatIsBehindIt) {
  auto* behind =
      new Button(h.scene().interface(), "Behind", UiPainter::Button(QSizeF(1000, 1800), Palette::ButtonStyle::Green));
  behind->setPos(540, 960);
  int taps = 0;
  QObject::connect(behind, &Button::clicked, [&] { ++taps; });
  // Proves that the button reacts without a popup; otherwise the unchanged count further down
  // would show nothing.
  ASSERT_TRUE(h.Tap("Behind"));
  EXPECT_EQ(taps, 1);
  tip.Show(QStringLiteral("x"));
  h.StepSeconds(0.6);
  // The result of the tap is left unchecked, since only the count matters: it stays at 1 while the
  // popup is open. Once the popup has closed, the same tap brings it to 2.
  h.Tap("Behind");
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(h.Tap("TipPopup.Ok"));
  EXPECT_FALSE(tip.IsOpen());
  h.Tap("Behind");
  EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace verdelle
