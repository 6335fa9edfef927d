// The simulated rewarded video: shown while the desktop SDK plays one, paid
// only when closed after its countdown.
#include "platform/qt/VideoOverlay.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

// Opens the "video" placement three times on one harness, watches it, closes it with a button and
// compares the value given to the OpenAd callback. Closed after one second it reports false; after
// six it reports true from either button.
TEST(VideoOverlayTest, ClosingEarlyForfeitsAndClosingAfterTheCountdownPays) {
  GameHarness h;
  h.Step(3);
  EXPECT_FALSE(h.IsShown("VideoOverlay"));
  struct Case {
    double watch;
    const char* button;
    bool paid;
  };
  for (const Case c : {Case{1.0, "VideoOverlay.Close", false}, Case{6.0, "VideoOverlay.Collect", true},
                       Case{6.0, "VideoOverlay.Close", true}}) {
    std::optional<bool> result;
    h.platform.sdk.OpenAd("video", [&](bool played) { result = played; });
    h.Step(1);
    ASSERT_TRUE(h.IsShown("VideoOverlay"));
    EXPECT_FALSE(h.IsShown("VideoOverlay.Collect"));
    h.StepSeconds(c.watch);
    // Collect shows only once the countdown is over, so its visibility must already match the
    // expected payout before the tap.
    EXPECT_EQ(h.IsShown("VideoOverlay.Collect"), c.paid);
    ASSERT_TRUE(h.Tap(c.button)) << c.button;
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, c.paid) << c.button;
    EXPECT_FALSE(h.IsShown("VideoOverlay"));
    h.StepSeconds(0.2);
  }
}

}  // namespace
}  // namespace verdelle
