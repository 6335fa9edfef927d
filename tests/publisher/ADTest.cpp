// The advertising facade: readiness, video skipping, the popup native advert,
// cross-promotion.
#include "publisher/AD.h"

#include <gtest/gtest.h>

#include "publisher/AdHutui.h"
#include "publisher/AdLoadMsg.h"
#include "publisher/AdNames.h"
#include "publisher/BtnMoreGame.h"
#include "support/ServicesFixture.h"

namespace verdelle {
namespace {

// Drives the static calls of AD against the fixture's desktop SDK and checks three traces: what
// the SDK has open, which analytics events were recorded and what was logged. Tests set the SDK's
// readiness first, then call AD, then play the user's part by advancing or closing the video on
// the SDK. The switches in GameTest can override the SDK's answer. For the native advert a
// counting wrapper is put between AD and the SDK, and the cross-promotion views are created as
// locals because their lifetime matters.
class ADTest : public ServicesFixture {
 protected:
  // Starts from fresh settings, so whatever an earlier Configure set beyond these two values
  // returns to its default. A spec that does not parse fails the test and leaves the SDK as it
  // was.
  void Readiness(const char* spec, double videoSeconds = 1) {
    DesktopAdSettings s;
    ASSERT_TRUE(s.ParseReadiness(spec));
    s.videoSeconds = videoSeconds;
    platform.sdk.Configure(s);
  }
};

TEST_F(ADTest, ReadinessFollowsTheSdkUnlessSkippingOrDebugging) {
  struct Case {
    const char* sdk;
    bool skip, useDebug, debugReady;
    bool ready;
  };
  // The debug switch outranks the other two: with useDebug on, the answer is debugReady, so the
  // last row is not ready although the SDK is and skipping is on. Without it, skipping makes even
  // a "never" SDK ready, and only with both off does the SDK decide.
  const Case cases[] = {
      {"always", false, false, false, true}, {"never", false, false, false, false},
      {"never", true, false, false, true},   {"always", false, true, false, false},
      {"never", true, true, true, true},     {"always", true, true, false, false},
  };
  for (const auto& c : cases) {
    Readiness(c.sdk);
    GameTest::isSkipVideoAd = c.skip;
    GameTest::useDebugAdReady = c.useDebug;
    GameTest::debugAdReady = c.debugReady;
    // Cleared for every row, so the counts below belong to this row alone.
    platform.analytics.Clear();
    EXPECT_EQ(AD::IsVideoReady("home_dazi", false), c.ready);
    EXPECT_TRUE(platform.analytics.events.empty()) << "not for a button";
    EXPECT_EQ(AD::IsVideoReady("home_dazi", true), c.ready);
    EXPECT_EQ(platform.analytics.events.size(), c.ready ? 1u : 0u) << "video-shown only for a ready button";
  }
  EXPECT_TRUE(Logged("AD home_dazi isReady = True"));
}

TEST_F(ADTest, WithVideoSkippingAVideoCompletesAsWatchedWithinTheCall) {
  GameTest::isSkipVideoAd = true;
  std::optional<bool> played;
  AD::OpenVideo("out_dazi", [&](bool p) { played = p; });
  // Compared as an optional: a callback that has not run by now leaves it empty, which fails just
  // as false would.
  EXPECT_EQ(played, true);
  EXPECT_FALSE(platform.sdk.ActiveVideo()) << "nothing is shown";
  EXPECT_EQ(Names(), (std::vector<std::string>{"sdk_video_play", "sdk_video_success"}));
  EXPECT_TRUE(Logged("AD out_dazi isPlayed = True"));
}

TEST_F(ADTest, AVideoReportsWhatTheSdkReports) {
  for (bool watched : {true, false}) {
    platform.analytics.Clear();
    std::optional<bool> played;
    AD::OpenVideo("out_dazi", [&](bool p) { played = p; });
    ASSERT_TRUE(platform.sdk.ActiveVideo());
    // Asks whether the optional is still empty, not whether the value is false: no result may
    // arrive while the video is open.
    EXPECT_FALSE(played);
    // Running the full duration makes it a watched video; otherwise it is closed with no time
    // played and must report false.
    if (watched) platform.sdk.AdvanceVideo(platform.sdk.ActiveVideo()->duration);
    platform.sdk.CloseVideo();
    EXPECT_EQ(played, watched);
    EXPECT_EQ(Names(), (std::vector<std::string>{"sdk_video_play", watched ? "sdk_video_success" : "sdk_video_fail"}));
  }
}

TEST_F(ADTest, ReadyThenOpenVideoOpensOnlyAReadyVideo) {
  Readiness("never");
  int notReady = 0;
  AD::ReadyThenOpenVideo(
      "gift_dazi", [](bool) { FAIL(); }, [&] { ++notReady; });
  // The not-ready callback may be left out; the count of 1 below belongs to the call before.
  AD::ReadyThenOpenVideo("gift_dazi", [](bool) { FAIL(); });
  EXPECT_EQ(notReady, 1);
  Readiness("always");
  // A missing result callback must not keep a ready video from opening. Nothing here closes the
  // video, so no result is delivered in this test.
  AD::ReadyThenOpenVideo("gift_dazi", nullptr, [] { FAIL(); });
  ASSERT_TRUE(platform.sdk.ActiveVideo());
  EXPECT_EQ(platform.sdk.ActiveVideo()->placement, "gift_dazi");
}

TEST_F(ADTest, SubscribeOnVideoReadyAsksAgainEveryFiveSecondsUntilReady) {
  Readiness("after:12");
  Main m;
  std::vector<double> readyAt;
  AD::SubscribeOnVideoReady(
      "gift_dazi",
      [&](bool r) {
        // Only positive answers are collected, so the test does not depend on whether the earlier
        // refusals are reported too.
        if (r) readyAt.push_back(Main::Clock().realtimeSinceStartup);
      },
      2);
  // Both clocks move together, as real time does, in steps that add up exactly.
  for (int frame = 0; frame < 20 * 8; ++frame) {
    // An eighth of a second is exact in binary, so 96 steps add up to 12.0 without rounding and
    // the time can be compared for equality below. The 160 frames run to 20 s, past the 17 s at
    // which another question would fall, so a second report would be seen.
    device.clock.Advance(TimeSpan::FromSeconds(0.125));
    m.Tick(0.125f);
  }
  // Asked at 2 s and 7 s (not ready), at 12 s ready: reported once.
  ASSERT_EQ(readyAt.size(), 1u);
  EXPECT_EQ(readyAt[0], 12.0);
}

TEST_F(ADTest, TheNativeAdvertRectangle) {
  struct Case {
    int W, H;
    AdRect r;
  };
  // The left edge is 2.5% of the screen width and the advert takes 95% of it, with fractions cut
  // off on the left edge: at 540 wide, 13.5 becomes 13 and the width is 513.
  const Case cases[] = {
      {1080, 1920, {27, 1017, 1026, 574}},
      {540, 960, {13, 506, 513, 287}},
      {720, 1280, {18, 676, 684, 383}},
  };
  for (const auto& c : cases) EXPECT_EQ(AD::LoadMsgRect(c.W, c.H), c.r) << c.W << "x" << c.H;

  AD::OpenLoadMsg();
  ASSERT_TRUE(platform.sdk.IsNativeAdOpen(AdNames::LoadMsg));
  EXPECT_EQ(platform.sdk.OpenNativeAds().at(AdNames::LoadMsg).rect, (AdRect{27, 1017, 1026, 574}));
  EXPECT_EQ(platform.sdk.OpenNativeAds().at(AdNames::LoadMsg).screenWidth, 1080);
  // The advert is still open from the call above, so this also checks that opening it again
  // replaces the recorded rectangle with one for the new size.
  AD::SetScreenSize(540, 960);
  AD::OpenLoadMsg();
  EXPECT_EQ(platform.sdk.OpenNativeAds().at(AdNames::LoadMsg).rect, (AdRect{13, 506, 513, 287}));
}

// Counts close calls on the way to the desktop SDK.
class CountingCloses final : public AdSdk {
 public:
  // Keeps a reference only, so the wrapped SDK must outlive this object.
  explicit CountingCloses(AdSdk& inner) : inner_(inner) {}
  bool IsAdReady(const std::string& p) override { return inner_.IsAdReady(p); }
  void OpenAd(const std::string& p, std::function<void(bool)> d) override { inner_.OpenAd(p, std::move(d)); }
  void OpenAdInRect(const std::string& p, const AdRect& r, int w, int h) override { inner_.OpenAdInRect(p, r, w, h); }
  void OpenNativeAd(const AdRect& r, const std::string& p) override { inner_.OpenNativeAd(r, p); }
  // Counts the request before forwarding it, whether or not anything is open. Forwarding keeps the
  // real SDK's state true, which the test reads afterwards.
  void CloseAd(const std::string& p) override {
    ++closes;
    inner_.CloseAd(p);
  }
  void RecordVideo(VideoStatistic s, const std::string& p) override { inner_.RecordVideo(s, p); }
  void CustomEvent(const std::string& i, const std::string& l) override { inner_.CustomEvent(i, l); }
  void CustomEvent(const std::string& i, const std::map<std::string, std::string>& v) override {
    inner_.CustomEvent(i, v);
  }
  std::string GetChannel() override { return inner_.GetChannel(); }
  bool IsMoreGamesButton() override { return inner_.IsMoreGamesButton(); }
  void OpenMoreGames() override { inner_.OpenMoreGames(); }
  bool HasExitDialog() override { return inner_.HasExitDialog(); }
  void OpenExitDialog() override { inner_.OpenExitDialog(); }
  void OpenPrivacyPolicy() override { inner_.OpenPrivacyPolicy(); }
  void Quit() override { inner_.Quit(); }
  void SetPromotionVisible(PromotionItem i, bool v) override { inner_.SetPromotionVisible(i, v); }
  void CallNative(const std::string& m, const std::vector<std::string>& a) override { inner_.CallNative(m, a); }
  int closes = 0;

 private:
  AdSdk& inner_;
};

TEST_F(ADTest, CloseLoadMsgTwiceClosesThePlacementOnce) {
  CountingCloses sdk(platform.sdk);
  PlatformServices::SetAdSdk(&sdk);
  AD::CloseLoadMsg();
  EXPECT_EQ(sdk.closes, 0) << "nothing was open";
  AD::OpenLoadMsg();
  EXPECT_TRUE(AD::isLoadMsgOpened);
  AD::CloseLoadMsg();
  // The second close must stop inside AD: the flag is already down, so the SDK hears of one close
  // only.
  AD::CloseLoadMsg();
  EXPECT_EQ(sdk.closes, 1);
  EXPECT_FALSE(AD::isLoadMsgOpened);
  EXPECT_FALSE(platform.sdk.IsNativeAdOpen(AdNames::LoadMsg));
  // The wrapper is a local of this test, so the fixture's SDK is put back before the registered
  // pointer would dangle.
  PlatformServices::SetAdSdk(&platform.sdk);
}

TEST_F(ADTest, APopupsOwnNativeAdvertOpensInItsRectangle) {
  {
    AdLoadMsg msg(AdRect{10, 20, 300, 150});
    msg.ShowAd("OfflineEarningsPopup");
    EXPECT_TRUE(msg.isOpened);
    EXPECT_FALSE(msg.imageVisible);
    EXPECT_TRUE(platform.sdk.OpenNativeAds().at(AdNames::LoadMsg).inView);
    EXPECT_TRUE(Logged("调用原生广告 - OfflineEarningsPopup"));
    msg.CloseAd();
    EXPECT_FALSE(platform.sdk.IsNativeAdOpen(AdNames::LoadMsg));
    // Opened again so that the end of the scope has an advert to close.
    msg.ShowAd("LevelUpPopup");
  }
  EXPECT_FALSE(platform.sdk.IsNativeAdOpen(AdNames::LoadMsg)) << "a view that goes away closes its advert";
}

TEST_F(ADTest, CrossPromotionShowsWhatTheBuildSwitchesAllow) {
  GameCtrl::inst().gameConfigs.iconPush = false;
  GameCtrl::inst().gameConfigs.videoPush = true;
  AD::ShowHutui();  // no view yet: nothing happens
  EXPECT_FALSE(platform.sdk.PromotionVisible(PromotionItem::Video));

  // Constructing the view registers it as the instance that the AD calls reach; before this line
  // ShowHutui had nothing to show.
  AdHutui hutui;
  EXPECT_EQ(AdHutui::Instance(), &hutui);
  EXPECT_FALSE(hutui.video.IsEnabled()) << "a fresh view starts hidden";
  AD::ShowHutui();
  EXPECT_TRUE(hutui.isShowing);
  EXPECT_TRUE(hutui.video.IsEnabled());
  EXPECT_FALSE(hutui.icon.IsEnabled());
  EXPECT_TRUE(platform.sdk.PromotionVisible(PromotionItem::Video));
  EXPECT_FALSE(platform.sdk.PromotionVisible(PromotionItem::Icon));
  EXPECT_TRUE(Logged("Hutui Show: video=True  icon=False "));

  // Visibility needs both the request and the build switch: iconPush is false, so the request is
  // logged but the SDK's icon stays hidden.
  hutui.icon.SetVisible(true);  // the switch still holds it back
  EXPECT_FALSE(platform.sdk.PromotionVisible(PromotionItem::Icon));
  EXPECT_TRUE(Logged("MyHutuiIcon SetVisible True, iconPush=False"));

  // The map hides it with restore and brings it back.
  AD::HideHutui(true);
  // A hide with restore leaves isShowing set although the video is gone from the screen.
  // RestoreHutui brings it back and clears isWillRestore; a hide without restore clears isShowing,
  // so a later restore has no effect.
  EXPECT_TRUE(hutui.isShowing);
  EXPECT_FALSE(platform.sdk.PromotionVisible(PromotionItem::Video));
  AD::RestoreHutui();
  EXPECT_TRUE(platform.sdk.PromotionVisible(PromotionItem::Video));
  EXPECT_FALSE(hutui.isWillRestore);
  // Hidden for good, a restore shows nothing.
  AD::HideHutui(false);
  AD::RestoreHutui();
  EXPECT_FALSE(hutui.isShowing);
  EXPECT_FALSE(platform.sdk.PromotionVisible(PromotionItem::Video));
}

TEST_F(ADTest, TheMoreGamesButtonStaysOnlyWhenTheChannelOffersIt) {
  EXPECT_FALSE(BtnMoreGame::KeepButton());
  DesktopAdSettings s;
  s.moreGames = true;
  // The button follows the SDK's current settings, so the answer changes as soon as they do.
  platform.sdk.Configure(s);
  EXPECT_TRUE(BtnMoreGame::KeepButton());
  BtnMoreGame::OnClick();
  EXPECT_EQ(platform.sdk.MoreGamesOpened(), 1);
}

}  // namespace
}  // namespace verdelle
