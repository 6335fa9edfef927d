// The rewarded-video facade: readiness, its polling cache, the grant order.
#include "services/Ads.h"

#include <gtest/gtest.h>

#include "services/LogEvents.h"
#include "support/ServicesFixture.h"

namespace verdelle {
namespace {

// Tests the rewarded-video calls of Ads against the fake platform: whether a video can be shown,
// how often that question reaches the glue, and what is reported around a grant. Readiness
// configures the SDK, Wait moves the clock that the cache runs on, and Queries counts the
// questions by their log lines. A video plays when the test advances it, and closing it decides
// between grant and nothing. Main::data is static, so the fixture creates it before a test and
// releases it afterwards.
class AdsTest : public ServicesFixture {
 protected:
  AdsTest() {
    Main::data = std::make_unique<GameData>();
    Main::data->firstLaunchTime = device.clock.UtcNow();
  }
  ~AdsTest() override { Main::data.reset(); }

  void Readiness(const char* spec) {
    DesktopAdSettings s;
    ASSERT_TRUE(s.ParseReadiness(spec));
    s.videoSeconds = 2;
    platform.sdk.Configure(s);
  }
  // Readiness questions that reached the glue.
  int Queries() const {
    int n = 0;
    // The comparison adds 1 for a line that contains the text and 0 otherwise.
    for (const auto& l : log) n += l.find(" isReady = ") != std::string::npos;
    return n;
  }
  void Wait(double s) { device.clock.Advance(TimeSpan::FromSeconds(s)); }
};

// Customization, SpecialEvent and numbers outside the enum have no placement and give an empty
// name.
TEST_F(AdsTest, PlacementNames) {
  struct Case {
    AdRewardSource source;
    const char* placement;
  };
  using S = AdRewardSource;
  // clang-format off
  const Case cases[] = {
      {S::OfflineEarnings, "out_dazi"},   {S::PlantAccelerate, "fast_dazi"}, {S::PlantUpgrade10, "level_up_dazi"},
      {S::ReloadBoosters, "double_speed_dazi"}, {S::LevelUp, "double_dazi"}, {S::FlyingBonus, "gift_dazi"},
      {S::FreeCrystal, "home_dazi"},      {S::UnlockBg, "dj_dazi"},          {S::UnlockShelf, "skin"},
      {S::UnlockColor, "skin_dazi"},      {S::UnlockPattern, "mission_dazi"}, {S::UnlockDecorations, "box_dazi"},
      {S::FreeTimeJump, "buff_dazi"},     {S::FreeMultiplier, "coin_dazi"},  {S::Customization, ""},
      {S::SpecialEvent, ""},              {static_cast<S>(99), ""},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(PlacementName(c.source), c.placement) << static_cast<int>(c.source);
}

TEST_F(AdsTest, CanShowRewardedAlwaysAsksAsForAButtonOnDisplay) {
  for (bool isForUI : {true, false}) {
    // Cleared so that each pass sees its own event; both values of isForUI report the same one.
    platform.analytics.Clear();
    EXPECT_TRUE(Ads::CanShowRewarded(AdRewardSource::FreeCrystal, isForUI));
    EXPECT_EQ(Names(), std::vector<std::string>{"sdk_video_shown"}) << isForUI;
  }
  // FreeCrystal maps to home_dazi and is blocked, while LevelUp maps to double_dazi, which is not
  // listed and stays ready.
  Readiness("home_dazi=never");
  EXPECT_FALSE(Ads::CanShowRewarded(AdRewardSource::FreeCrystal, true));
  EXPECT_TRUE(Ads::CanShowRewarded(AdRewardSource::LevelUp, true));
}

TEST_F(AdsTest, PollingButtonsAskTheGlueOncePerInterval) {
  EXPECT_TRUE(Ads::IsAdReady(AdRewardSource::ReloadBoosters, 5));
  EXPECT_EQ(Queries(), 1);
  // From here the glue would answer no, so a yes below can only come from the cache.
  Readiness("never");
  Wait(4.9);
  // Two buttons polling the same source: one question, the cached answer.
  EXPECT_TRUE(Ads::IsAdReady(AdRewardSource::ReloadBoosters, 5));
  EXPECT_TRUE(Ads::IsAdReady(AdRewardSource::ReloadBoosters, 5));
  EXPECT_EQ(Queries(), 1);
  // Another source has its own entry.
  EXPECT_FALSE(Ads::IsAdReady(AdRewardSource::PlantAccelerate, 5));
  EXPECT_EQ(Queries(), 2);
  // 4.9 + 0.1 reaches the interval of 5 seconds exactly, and at that point the glue is asked
  // again.
  Wait(0.1);
  EXPECT_FALSE(Ads::IsAdReady(AdRewardSource::ReloadBoosters, 5));
  EXPECT_EQ(Queries(), 3);
  // Asked at 5 seconds with an interval of 5, so the next question is due at 10.
  EXPECT_EQ(Ads::adInfos().at(AdRewardSource::ReloadBoosters).refreshTime, 10.0);
  // A non-positive interval means five seconds.
  Ads::IsAdReady(AdRewardSource::LevelUp, 0);
  EXPECT_EQ(Ads::adInfos().at(AdRewardSource::LevelUp).refreshTime, 10.0);
}

TEST_F(AdsTest, AWatchedVideoReportsBeforeTheGrant) {
  std::vector<std::string> order;
  Ads::ShowRewarded(AdRewardSource::FreeCrystal, [&] {
    // Copies the events reported so far from inside the grant, so an event sent after the callback
    // would be missing from the list.
    order = Names();
    order.push_back("grant");
  });
  EXPECT_TRUE(order.empty()) << "nothing before the video ends";
  // The video has to run for its full duration before it is closed for the grant to follow.
  platform.sdk.AdvanceVideo(platform.sdk.ActiveVideo()->duration);
  platform.sdk.CloseVideo();
  EXPECT_EQ(order, (std::vector<std::string>{"sdk_video_play", "sdk_video_success", "ad_rewarded_shown", "grant"}));
  EXPECT_EQ(device.store.GetInt(LogEvents::kRewardedCountKey), 1);
}

TEST_F(AdsTest, AVideoClosedEarlyOrUnavailableGrantsNothing) {
  int grants = 0;
  Ads::ShowRewarded(AdRewardSource::LevelUp, [&] { ++grants; });
  // A tenth of a second short of the end still counts as closed early.
  platform.sdk.AdvanceVideo(platform.sdk.ActiveVideo()->duration - 0.1);
  platform.sdk.CloseVideo();
  // The second attempt fails differently: the video is not available, so ShowRewarded gives no
  // grant.
  Readiness("never");
  Ads::ShowRewarded(AdRewardSource::LevelUp, [&] { ++grants; });
  EXPECT_EQ(grants, 0);
  // The counter is written with the first grant, so after two failed attempts its key does not
  // exist.
  EXPECT_FALSE(device.store.HasKey(LogEvents::kRewardedCountKey));
  for (const auto& e : platform.analytics.events) EXPECT_NE(e.name, "ad_rewarded_shown");
}

TEST_F(AdsTest, ACallerWithoutAGrantStillReports) {
  // With skipping on, no video has to be advanced or closed, and the report is already there when
  // ShowRewarded returns.
  GameTest::isSkipVideoAd = true;
  Ads::ShowRewarded(AdRewardSource::FlyingBonus, nullptr);
  EXPECT_EQ(Names().back(), "ad_rewarded_shown");
}

}  // namespace
}  // namespace verdelle
