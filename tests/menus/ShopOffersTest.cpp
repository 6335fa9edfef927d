// The shop's free daily offers: when each shows, the free multiplier's two
// videos, five free crystals a local day, and the content's height.
#include "menus/ShopOffers.h"

#include <gtest/gtest.h>

#include <set>

#include "support/NewGameFixture.h"
#include "support/ScopedTimeZone.h"

namespace verdelle {
namespace {

class ShopOffersTest : public NewGameFixture {
 protected:
  ShopOffers Decide(bool onShopTab = false) {
    return ShopOffers::Decide(data(), onShopTab, [this](AdRewardSource s) { return !noVideo.count(s); });
  }
  std::set<AdRewardSource> noVideo;
  // Noon in Shanghai, so the local day ends at 16:00 UTC.
  ScopedTimeZone tz{"Asia/Shanghai"};
};

TEST_F(ShopOffersTest, WhichOffersShow) {
  const struct {
    std::set<AdRewardSource> noVideo;
    bool onShopTab;
    bool crystal, jump, multiplier;
    float height;
  } cases[] = {
      {{}, false, true, true, true, 900},
      {{AdRewardSource::FreeCrystal}, false, false, true, true, 680},
      {{AdRewardSource::FreeTimeJump}, false, true, false, true, 900},
      {{AdRewardSource::FreeMultiplier}, false, true, true, false, 900},
      {{}, true, true, true, false, 900},
  };
  for (const auto& c : cases) {
    noVideo = c.noVideo;
    const ShopOffers o = Decide(c.onShopTab);
    EXPECT_EQ(o.freeCrystal, c.crystal);
    EXPECT_EQ(o.freeTimeJump, c.jump);
    EXPECT_EQ(o.freeMultiplier, c.multiplier);
    EXPECT_EQ(o.firstTimeJump, !c.jump);
    EXPECT_EQ(o.firstMultiplier, !c.multiplier);
    EXPECT_EQ(o.contentHeight, c.height);
  }
}

TEST_F(ShopOffersTest, TheFreeMultiplierNeedsTwoVideos) {
  EXPECT_EQ(Decide().freeMultiplierLabel, "免费领取\n0/2");
  EXPECT_EQ(ShopOffers::FreeMultiplierGranted(data()), nullptr);
  EXPECT_EQ(Decide().freeMultiplierLabel, "免费领取\n1/2");
  auto item = ShopOffers::FreeMultiplierGranted(data());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->type, InventoryItemType::Multiplier2_1h);
  EXPECT_EQ(Decide().freeMultiplierLabel, "免费领取\n0/2");
  // Two a day: four more videos give the second and then nothing.
  ShopOffers::FreeMultiplierGranted(data());
  EXPECT_NE(ShopOffers::FreeMultiplierGranted(data()), nullptr);
  EXPECT_FALSE(Decide().freeMultiplier);
  EXPECT_EQ(ShopOffers::FreeMultiplierGranted(data()), nullptr);
}

TEST_F(ShopOffersTest, FiveFreeCrystalsADayThenHiddenUntilTheNextLocalDay) {
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(Decide().freeCrystal) << i;
    EXPECT_TRUE(ShopOffers::FreeCrystalsGranted(data(), 10));
  }
  EXPECT_EQ(data().crystals, 50);
  EXPECT_FALSE(Decide().freeCrystal);
  EXPECT_FALSE(ShopOffers::FreeCrystalsGranted(data(), 10));
  EXPECT_EQ(data().crystals, 50);
  // 12:00 UTC is 20:00 in Shanghai; 15:59 UTC is still the same local day.
  device.clock.Advance(TimeSpan::FromMinutes(3 * 60 + 59));
  EXPECT_FALSE(Decide().freeCrystal);
  device.clock.Advance(TimeSpan::FromMinutes(1));
  EXPECT_TRUE(Decide().freeCrystal);
  EXPECT_EQ(Decide().contentHeight, 900);
}

TEST_F(ShopOffersTest, AFreeTimeJumpIsAnHourLong) {
  auto item = ShopOffers::FreeTimeJumpGranted(data());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->type, InventoryItemType::TimeJump1h);
}

}  // namespace
}  // namespace verdelle
