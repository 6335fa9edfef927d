// The free-levels offer: which plant gets it, how long it runs, the cool-down,
// and the levels a watched video grants.
#include "garden/PlantUpgradeOffer.h"

#include <gtest/gtest.h>

#include "garden/FloorColumn.h"
#include "support/PlantingFixture.h"

namespace verdelle {
namespace {

// Follows the free-levels offer through its static state. CheckPlantUpgrade picks a plant standing
// in the column once timeWillStart has passed and a video is ready. The offer then runs frame by
// frame until it times out, its plant is stored, leaves or reaches level 50, or the player taps.
// Upgrade ends it and plays a video, and the levels arrive only when that video was watched to the
// end. Tests that need a second offer wait out timeWillStart or set it to 0.
class PlantUpgradeOfferTest : public PlantingFixture {
 protected:
  // The column needs its world before Grown can place anything in it.
  PlantUpgradeOfferTest() { column.Reload(&world(), 0); }

  std::shared_ptr<PlantData> Grown(int32_t kind, int32_t level, int32_t floor, int32_t place, int32_t copy = 0) {
    auto r = std::make_shared<PlantData>();
    r->index = kind;
    r->level = level;
    r->plantNumber = copy;
    world().AddPlantData(r);
    // Place puts down whatever itemToPlace holds, so it is set right before. The result is New
    // because the record has never stood anywhere.
    column.itemToPlace = r;
    EXPECT_EQ(column.Place({floor, place}).kind, FloorColumn::PlaceKind::New);
    return r;
  }
  // Just past the 20 s in which a new game makes no offer.
  void PastFirstWait() { Seconds(20.1f); }
  void NoVideos() {
    DesktopAdSettings s;
    s.readiness.mode = AdReadiness::Mode::Never;
    platform.sdk.Configure(s);
  }
  static bool Running() { return PlantUpgradeOffer::isWaitingUpgrade; }

  FloorColumn column;
};

TEST_F(PlantUpgradeOfferTest, TheHighestKindThenCopyBelowTheTopLevelGetsIt) {
  // Seed 60 and the topped 58 drop out although their kinds are higher. Of kind 11, copy 0 is at
  // the top as well, so copy 1 wins over kind 5.
  auto low = Grown(5, 10, 0, 0);
  auto topped = Grown(58, 50, 0, 1);
  auto first = Grown(11, 50, 0, 2, 0);
  auto second = Grown(11, 3, 0, 3, 1);
  auto seed = Grown(60, 0, 1, 0);
  PlantUpgradeOffer::CheckPlantUpgrade(column);
  EXPECT_FALSE(Running()) << "no offer in the first 20 seconds";
  PastFirstWait();
  PlantUpgradeOffer::CheckPlantUpgrade(column);
  ASSERT_TRUE(Running());
  EXPECT_EQ(PlantUpgradeOffer::offered(), second);
  EXPECT_EQ(PlantUpgradeOffer::upgradeLevel, 10);
  EXPECT_EQ(PlantUpgradeOffer::LevelText(), "+10级");
}

TEST_F(PlantUpgradeOfferTest, OffersTheLevelsLeftUpToTen) {
  // The offer is the smaller of 10 and the levels left to 50: level 40 still gets 10, level 41
  // gets 50 - 41 = 9.
  const struct {
    int32_t level;
    int32_t levels;
  } cases[] = {{1, 10}, {40, 10}, {41, 9}, {45, 5}, {49, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    auto r = Grown(5, c.level, 0, 0);
    PlantUpgradeOffer::Reset();
    // Lifts the opening wait so that each case gets its offer without moving the clock.
    PlantUpgradeOffer::timeWillStart = 0;
    PlantUpgradeOffer::CheckPlantUpgrade(column);
    EXPECT_EQ(PlantUpgradeOffer::offered(), r);
    EXPECT_EQ(PlantUpgradeOffer::upgradeLevel, c.levels);
    // Frees place {0, 0} for the next case and takes this plant out of the choice.
    column.Remove(r);
  }
}

TEST_F(PlantUpgradeOfferTest, WithoutAVideoNoOfferAndNoCoolDown) {
  NoVideos();
  Grown(5, 10, 0, 0);
  PastFirstWait();
  PlantUpgradeOffer::CheckPlantUpgrade(column);
  EXPECT_FALSE(Running());
  // Still the opening 20 s: a check that finds no video must not push the next offer back.
  EXPECT_FLOAT_EQ(PlantUpgradeOffer::timeWillStart, 20.0f);
}

TEST_F(PlantUpgradeOfferTest, RunsTwentySecondsThenCoolsDownTwenty) {
  Grown(5, 10, 0, 0);
  PastFirstWait();
  PlantUpgradeOffer::CheckPlantUpgrade(column);
  ASSERT_TRUE(Running());
  const float started = Main::time();
  EXPECT_EQ(PlantUpgradeOffer::TimeText(), "00:00:20");
  Seconds(10);
  EXPECT_EQ(PlantUpgradeOffer::TimeText(), "00:00:10");
  EXPECT_NEAR(PlantUpgradeOffer::Progress(), 0.5f, 0.01f);
  Seconds(10.2f);
  EXPECT_FALSE(Running());
  // Ended on the first frame past 20 s, and then 20 s of cool-down.
  EXPECT_NEAR(PlantUpgradeOffer::timeWillStart, started + 40.0f, 0.15f);
  PlantUpgradeOffer::CheckPlantUpgrade(column);
  EXPECT_FALSE(Running()) << "cooling down";
  Seconds(20.1f);
  PlantUpgradeOffer::CheckPlantUpgrade(column);
  EXPECT_TRUE(Running());
}

TEST_F(PlantUpgradeOfferTest, StoringTheOfferedPlantEndsItAndStartsTheCoolDown) {
  auto r = Grown(5, 10, 0, 0);
  PastFirstWait();
  PlantUpgradeOffer::CheckPlantUpgrade(column);
  ASSERT_TRUE(Running());
  // Floor -1 marks a stored record. It is written directly here, so the offer can notice it only
  // on its next frame.
  r->floor = -1;
  Frames(1);
  EXPECT_FALSE(Running());
  EXPECT_TRUE(PlantUpgradeOffer::isWaitingCD());
}

TEST_F(PlantUpgradeOfferTest, ThePlantLeavingTheSceneOrReachingTheTopEndsIt) {
  auto r = Grown(5, 10, 0, 0);
  PastFirstWait();
  PlantUpgradeOffer::CheckPlantUpgrade(column);
  // Ends the offer within the call, without waiting for a frame.
  PlantUpgradeOffer::PlantGone(r.get());
  EXPECT_FALSE(Running());

  // Skips the cool-down that the first ending started.
  PlantUpgradeOffer::timeWillStart = 0;
  PlantUpgradeOffer::CheckPlantUpgrade(column);
  ASSERT_TRUE(Running());
  r->level = 50;
  Frames(1);
  EXPECT_FALSE(Running());
}

TEST_F(PlantUpgradeOfferTest, LevelsAreGrantedOnlyAfterAWatchedVideo) {
  auto r = Grown(5, 45, 0, 0);
  CountingPlantView view;
  r->plant = &view;
  PastFirstWait();
  PlantUpgradeOffer::CheckPlantUpgrade(column);
  PlantUpgradeOffer::Upgrade();
  EXPECT_FALSE(Running()) << "the tap ends the offer";
  ASSERT_TRUE(platform.sdk.ActiveVideo());
  // One second is not the whole video, so closing it must grant nothing.
  platform.sdk.AdvanceVideo(1);
  platform.sdk.CloseVideo();  // closed early
  EXPECT_EQ(r->level, 45);

  PlantUpgradeOffer::timeWillStart = 0;
  Ads::Reset();
  PlantUpgradeOffer::CheckPlantUpgrade(column);
  PlantUpgradeOffer::Upgrade();
  ASSERT_TRUE(platform.sdk.ActiveVideo());
  platform.sdk.AdvanceVideo(platform.sdk.Settings().videoSeconds);
  platform.sdk.CloseVideo();
  EXPECT_EQ(r->level, 50);
  // The view is told once per level, from 45 to 50.
  EXPECT_EQ(view.levelUpsNow, 5);
  // `view` is local while the world still holds the record, so the pointer must go before the view
  // does.
  r->plant = nullptr;
}

TEST_F(PlantUpgradeOfferTest, TheGrantStopsAtTheTopWhateverHappenedDuringTheVideo) {
  auto r = Grown(5, 42, 0, 0);
  PastFirstWait();
  PlantUpgradeOffer::CheckPlantUpgrade(column);
  EXPECT_EQ(PlantUpgradeOffer::upgradeLevel, 8);
  PlantUpgradeOffer::Upgrade();
  // The offer was for 8 levels, but only 3 are left from 47; adding all 8 would give 55.
  r->level = 47;
  platform.sdk.AdvanceVideo(platform.sdk.Settings().videoSeconds);
  platform.sdk.CloseVideo();
  EXPECT_EQ(r->level, 50);
}

}  // namespace
}  // namespace verdelle
