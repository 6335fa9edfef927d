// The desktop stand-in for the publisher's SDK, driven as the scene would.
#include "platform/DesktopAdSdk.h"

#include <gtest/gtest.h>

#include "platform/Device.h"
#include "platform/PlatformServices.h"

namespace verdelle {
namespace {

// Drives the desktop ad SDK through readiness queries, videos, native adverts, statistics and
// quitting, and checks what it reports back. Two kinds of time are kept apart: a placement's
// loading delay follows the device clock, which Wait moves by hand, while a playing video only
// progresses through AdvanceVideo. A video's callback gets its result when the video is closed,
// not when the countdown ends. The SDK is given neither the clock nor the analytics sink as an
// argument, so the fixture's device and platform objects must exist before an SDK is used.
class DesktopAdSdkTest : public ::testing::Test {
 protected:
  TestDevice device;
  TestPlatformServices platform;

  // Builds an SDK from a readiness list in the syntax of the cases below. A list that does not
  // parse is reported as a failure, but the test carries on.
  DesktopAdSdk Sdk(const char* readiness, double videoSeconds = 5) {
    DesktopAdSettings s;
    EXPECT_TRUE(s.ParseReadiness(readiness)) << readiness;
    s.videoSeconds = videoSeconds;
    return DesktopAdSdk(s);
  }
  void Wait(double seconds) { device.clock.Advance(TimeSpan::FromSeconds(seconds)); }
};

// Parsing is all or nothing: "home_dazi=never," starts with a valid entry, yet the empty one after
// the comma rejects the list and home_dazi keeps the default of Always.
TEST(DesktopAdSettingsTest, ReadinessLists) {
  struct Case {
    const char* spec;
    bool ok;
    // What placements without an entry of their own get. A bare mode or "*=" sets it;
    // "home_dazi=never" alone leaves it at Always.
    AdReadiness rest;
    const char* placement;
    AdReadiness own;
  };
  using M = AdReadiness::Mode;
  const Case cases[] = {
      {"always", true, {M::Always, 0}, "out_dazi", {M::Always, 0}},
      {"never", true, {M::Never, 0}, "out_dazi", {M::Never, 0}},
      {"after:2.5", true, {M::AfterDelay, 2.5}, "out_dazi", {M::AfterDelay, 2.5}},
      {"home_dazi=never, *=after:10", true, {M::AfterDelay, 10}, "home_dazi", {M::Never, 0}},
      {"home_dazi=never", true, {M::Always, 0}, "home_dazi", {M::Never, 0}},
      {"sometimes", false, {M::Always, 0}, "out_dazi", {M::Always, 0}},
      {"after:-1", false, {M::Always, 0}, "out_dazi", {M::Always, 0}},
      {"after:", false, {M::Always, 0}, "out_dazi", {M::Always, 0}},
      {"home_dazi=never,", false, {M::Always, 0}, "home_dazi", {M::Always, 0}},
      {"=never", false, {M::Always, 0}, "out_dazi", {M::Always, 0}},
      {"", false, {M::Always, 0}, "out_dazi", {M::Always, 0}},
  };
  for (const auto& c : cases) {
    DesktopAdSettings s;
    EXPECT_EQ(s.ParseReadiness(c.spec), c.ok) << c.spec;
    EXPECT_EQ(s.readiness, c.rest) << c.spec;
    EXPECT_EQ(s.ReadinessOf(c.placement), c.own) << c.spec;
  }
}

TEST_F(DesktopAdSdkTest, ReadinessPerPlacement) {
  DesktopAdSdk sdk = Sdk("home_dazi=never,fast_dazi=after:3,*=always");
  EXPECT_TRUE(sdk.IsAdReady("out_dazi"));
  EXPECT_FALSE(sdk.IsAdReady("home_dazi"));
  EXPECT_FALSE(sdk.IsAdReady("fast_dazi"));
  Wait(2.9);
  EXPECT_FALSE(sdk.IsAdReady("fast_dazi"));
  // 2.9 + 0.1 reaches the delay of 3 seconds exactly, which already counts as ready.
  Wait(0.1);
  EXPECT_TRUE(sdk.IsAdReady("fast_dazi"));
  Wait(3600);
  EXPECT_FALSE(sdk.IsAdReady("home_dazi"));
}

// Closing the video at second 10 starts a new delay for that placement alone, so out_dazi is ready
// again at second 20 while home_dazi became ready at 10.
TEST_F(DesktopAdSdkTest, ADelayedPlacementReloadsAfterEachVideo) {
  DesktopAdSdk sdk = Sdk("after:10", 1);
  Wait(10);
  ASSERT_TRUE(sdk.IsAdReady("out_dazi"));
  // A video may be opened without a callback; closing it must cope with that.
  sdk.OpenAd("out_dazi", nullptr);
  sdk.AdvanceVideo(1);
  sdk.CloseVideo();
  EXPECT_FALSE(sdk.IsAdReady("out_dazi"));
  EXPECT_TRUE(sdk.IsAdReady("home_dazi"));  // its own clock still runs from the start
  Wait(10);
  EXPECT_TRUE(sdk.IsAdReady("out_dazi"));
}

TEST_F(DesktopAdSdkTest, AVideoWatchedToTheEndIsPlayedAndOneClosedEarlyIsNot) {
  struct Case {
    double watched;
    bool played;
  };
  for (const Case c : {Case{5.0, true}, Case{7.0, true}, Case{4.9, false}, Case{0.0, false}}) {
    DesktopAdSdk sdk = Sdk("always", 5);
    int calls = 0;
    // Starts as the opposite of the expected value, so a callback that never runs cannot pass for
    // a right result.
    bool result = !c.played;
    int changes = 0;
    auto sub = sdk.VideoChanged().Subscribe([&] { ++changes; });
    sdk.OpenAd("home_dazi", [&](bool played) {
      ++calls;
      result = played;
    });
    ASSERT_TRUE(sdk.ActiveVideo());
    EXPECT_EQ(sdk.ActiveVideo()->placement, "home_dazi");
    EXPECT_EQ(changes, 1);
    // Half-second steps with the last one cut to fit: 4.9 is nine steps of 0.5 and one of 0.4, and
    // 0.0 takes no step at all. Watching 7 seconds runs past the end, where Remaining stays at 0.
    for (double t = 0; t < c.watched; t += 0.5) sdk.AdvanceVideo(std::min(0.5, c.watched - t));
    EXPECT_EQ(sdk.ActiveVideo()->Remaining(), std::max(0.0, 5.0 - c.watched));
    EXPECT_EQ(calls, 0) << "the video only ends when it is closed";
    sdk.CloseVideo();
    // The second close finds no video, so it must neither call back nor signal a change. The two
    // changes counted below are the opening and the first close; advancing the video adds none.
    sdk.CloseVideo();
    EXPECT_EQ(calls, 1) << c.watched;
    EXPECT_EQ(result, c.played) << c.watched;
    EXPECT_FALSE(sdk.ActiveVideo());
    EXPECT_EQ(changes, 2);
  }
}

// A request that cannot play is answered with false at once, whether the placement is not ready or
// another video is showing. That is why the first two results precede that of "first", which did
// open.
TEST_F(DesktopAdSdkTest, EveryVideoCallbackRunsExactlyOnce) {
  DesktopAdSdk sdk = Sdk("out_dazi=never,*=always", 1);
  std::vector<std::pair<std::string, bool>> done;
  auto record = [&](std::string name) { return [&done, name](bool p) { done.emplace_back(name, p); }; };

  sdk.OpenAd("out_dazi", record("not ready"));
  sdk.OpenAd("home_dazi", record("first"));
  sdk.OpenAd("gift_dazi", record("while another plays"));
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(done[0], (std::pair<std::string, bool>("not ready", false)));
  EXPECT_EQ(done[1], (std::pair<std::string, bool>("while another plays", false)));
  // Removing the placement ends its video unwatched, even after the countdown.
  sdk.AdvanceVideo(1);
  sdk.CloseAd("home_dazi");
  ASSERT_EQ(done.size(), 3u);
  EXPECT_EQ(done[2], (std::pair<std::string, bool>("first", false)));
  // CloseAd has already ended the video and used up its callback, so this must not add a fourth
  // result.
  sdk.CloseVideo();
  EXPECT_EQ(done.size(), 3u);
}

TEST_F(DesktopAdSdkTest, TheCallbackMayOpenTheNextVideo) {
  DesktopAdSdk sdk = Sdk("always", 0);
  int second = 0;
  // The SDK has to clear the finished video before running its callback, or the nested OpenAd
  // would be refused as a second video. The inner callback adds 1 for played and 10 for refused or
  // unwatched, so a total of 1 means exactly one call, with true. With a length of 0 a video
  // counts as watched without any advance.
  sdk.OpenAd("home_dazi", [&](bool) { sdk.OpenAd("gift_dazi", [&](bool p) { second += p ? 1 : 10; }); });
  sdk.CloseVideo();
  ASSERT_TRUE(sdk.ActiveVideo());
  EXPECT_EQ(sdk.ActiveVideo()->placement, "gift_dazi");
  sdk.CloseVideo();
  EXPECT_EQ(second, 1);
}

// Open adverts are kept by placement name, so closing one leaves the other. The two ways of
// opening differ in the recorded inView flag: OpenAdInRect leaves it false, OpenNativeAd sets it.
TEST_F(DesktopAdSdkTest, NativeAdvertsAndPromotionItemsRecordWhatIsOpen) {
  DesktopAdSdk sdk;
  sdk.OpenAdInRect("load_msg", AdRect{27, 1017, 1026, 574}, 1080, 1920);
  ASSERT_TRUE(sdk.IsNativeAdOpen("load_msg"));
  EXPECT_EQ(sdk.OpenNativeAds().at("load_msg").rect, (AdRect{27, 1017, 1026, 574}));
  EXPECT_FALSE(sdk.OpenNativeAds().at("load_msg").inView);
  sdk.OpenNativeAd(AdRect{1, 2, 3, 4}, "other");
  EXPECT_TRUE(sdk.OpenNativeAds().at("other").inView);
  sdk.CloseAd("load_msg");
  EXPECT_FALSE(sdk.IsNativeAdOpen("load_msg"));
  EXPECT_TRUE(sdk.IsNativeAdOpen("other"));

  EXPECT_FALSE(sdk.PromotionVisible(PromotionItem::Icon));
  sdk.SetPromotionVisible(PromotionItem::Video, true);
  EXPECT_TRUE(sdk.PromotionVisible(PromotionItem::Video));
  EXPECT_FALSE(sdk.PromotionVisible(PromotionItem::Icon));
}

TEST_F(DesktopAdSdkTest, StatisticsGoToTheAnalyticsLog) {
  DesktopAdSdk sdk;
  sdk.RecordVideo(VideoStatistic::Shown, "home_dazi");
  sdk.RecordVideo(VideoStatistic::Fail, "out_dazi");
  sdk.CustomEvent("indoorLevel", "3");
  sdk.CustomEvent("map", {{"a", "1"}});
  using E = MemoryAnalyticsSink::Entry;
  // Compares the whole log, so order and absence of extra events count too. A plain string passed
  // to CustomEvent is stored under "label", while the entries of a map stand directly beside "id".
  EXPECT_EQ(
      platform.analytics.events,
      (std::vector<E>{{"sdk_video_shown", EventParameters{{"placement", std::string("home_dazi")}}},
                      {"sdk_video_fail", EventParameters{{"placement", std::string("out_dazi")}}},
                      {"sdk_event", EventParameters{{"id", std::string("indoorLevel")}, {"label", std::string("3")}}},
                      {"sdk_event", EventParameters{{"id", std::string("map")}, {"a", std::string("1")}}}}));
}

TEST_F(DesktopAdSdkTest, ChannelCatalogueExitAndQuitFollowTheSettings) {
  DesktopAdSdk plain;
  EXPECT_EQ(plain.GetChannel(), "");
  EXPECT_FALSE(plain.IsMoreGamesButton());
  EXPECT_FALSE(plain.HasExitDialog());

  DesktopAdSettings s;
  s.channel = "store_testad";
  s.moreGames = true;
  DesktopAdSdk sdk(s);
  EXPECT_EQ(sdk.GetChannel(), "store_testad");
  EXPECT_TRUE(sdk.IsMoreGamesButton());
  sdk.OpenMoreGames();
  sdk.OpenPrivacyPolicy();
  EXPECT_EQ(sdk.MoreGamesOpened(), 1);
  EXPECT_EQ(sdk.PrivacyPolicyOpened(), 1);
  int quits = 0;
  sdk.SetQuitHandler([&] { ++quits; });
  // Quit both sets the flag that QuitRequested reads and runs the handler, once.
  sdk.Quit();
  EXPECT_TRUE(sdk.QuitRequested());
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace verdelle
