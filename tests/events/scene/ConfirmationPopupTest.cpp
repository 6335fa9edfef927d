// The confirmation popup runs its callback only on "yes", then the refreshes.
#include "events/scene/ConfirmationPopup.h"

#include <gtest/gtest.h>

#include "publisher/AD.h"
#include "services/SoundClip.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

// Drives the confirmation popup in the running game, by tapping its buttons or calling its
// methods. Show takes the callback; Yes closes the popup, runs the callback and raises
// OnConfirmed, while No and Close just shut it. One popup instance serves all passes of a test, so
// each pass hands it a new callback.
class ConfirmationPopupTest : public ::testing::Test {
 protected:
  ConfirmationPopupTest() { h.Step(3); }
  GameHarness h;
  ConfirmationPopup& popup = *ConfirmationPopup::Instance();
};

TEST_F(ConfirmationPopupTest, OnlyYesRunsTheCallbackAndRaisesTheRefresh) {
  struct Case {
    const char* button;
    int calls;
  };
  for (const Case c :
       {Case{"ConfirmationPopup.Yes", 1}, Case{"ConfirmationPopup.No", 0}, Case{"ConfirmationPopup.Close", 0}}) {
    int calls = 0, refreshes = 0;
    // Declared after the counters it captures, so it is destroyed before them at the end of each
    // pass.
    Subscription refresh = ConfirmationPopup::OnConfirmed.Subscribe([&] { ++refreshes; });
    popup.Show([&] { ++calls; });
    h.StepSeconds(0.6);
    ASSERT_TRUE(h.Tap(c.button)) << c.button;
    EXPECT_FALSE(popup.IsOpen()) << c.button;
    EXPECT_EQ(calls, c.calls) << c.button;
    EXPECT_EQ(refreshes, c.calls) << c.button;
  }
  // "Yes" sounds the quiet collect.
  ASSERT_EQ(h.Played(static_cast<int32_t>(SoundClip::collect)), 1);
  for (const auto& e : h.audio.effects) {
    if (e.clip == static_cast<int32_t>(SoundClip::collect)) {
      EXPECT_FLOAT_EQ(e.volume, 0.2f);
    }
  }
}

TEST_F(ConfirmationPopupTest, TheCallbackRunsAfterThePopupHasClosed) {
  bool openDuringCallback = true;
  // The flag starts as true, so a callback that did not run at all would fail the test too.
  popup.Show([&] { openDuringCallback = popup.IsOpen(); });
  popup.Yes();
  EXPECT_FALSE(openDuringCallback);
}

TEST_F(ConfirmationPopupTest, TheNativeAdvertShowsWhileItIsOpen) {
  popup.Show();
  EXPECT_TRUE(AD::isLoadMsgOpened);
  popup.No();
  EXPECT_FALSE(AD::isLoadMsgOpened);
}

}  // namespace
}  // namespace verdelle
