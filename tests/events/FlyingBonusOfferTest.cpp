// The bird's offers over one run and their grant.
#include "events/FlyingBonusOffer.h"

#include <gtest/gtest.h>

#include "economy/Earnings.h"
#include "platform/MemoryAnalyticsSink.h"
#include "platform/PlatformServices.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

// Opens offers against a small world and checks what they promise and what Collect pays. The place
// in the oxygen and crystal sequence is static, shared by all offers of a run, so the fixture
// resets it before and after each test. platform captures the analytics events.
class FlyingBonusOfferTest : public NewGameFixture {
 protected:
  FlyingBonusOfferTest() {
    FlyingBonusOffer::Reset();
    // A world producing 10 oxygen a second, its away booster at level 1.
    AddPlant(world0(), 0, 10);
  }
  ~FlyingBonusOfferTest() override { FlyingBonusOffer::Reset(); }
  TestPlatformServices platform;
};

TEST_F(FlyingBonusOfferTest, TwoOxygenOffersThenFifteenCrystalsAndAgain) {
  // None of these offers is collected, so the sequence must advance when an offer opens, not when
  // it is paid.
  const bool crystal[] = {false, false, true, false, false, true, false};
  for (bool expected : crystal) {
    FlyingBonusOffer offer;
    offer.Open(data());
    EXPECT_EQ(offer.earningCrystal, expected);
    EXPECT_FALSE(offer.collected);
    if (expected) {
      EXPECT_EQ(offer.earnings, 15);
      EXPECT_EQ(offer.earningsLabel, "<sprite=1> 15");
    } else {
      EXPECT_EQ(offer.earnings, 1200) << "twenty minutes at the away rate of 1/s";
    }
  }
  FlyingBonusOffer::Reset();
  FlyingBonusOffer offer;
  offer.Open(data());
  EXPECT_FALSE(offer.earningCrystal) << "a new run starts with oxygen";
}

TEST_F(FlyingBonusOfferTest, TheAmountIsTheAwayRateTimesTwelveHundred) {
  AddPlant(world0(), 1, 90);  // 100/s in all: 10/s away at level 1
  FlyingBonusOffer offer;
  offer.Open(data());
  // 10 + 90 gives 100 a second, a tenth of it away, so 10 * 1200 = 12000.
  EXPECT_EQ(offer.earnings, Earnings::GetWorldsEarningsPerSecond(island()) * 1200);
  EXPECT_EQ(offer.earnings, 12000);
  EXPECT_EQ(offer.earningsLabel, "<sprite=0> 12.00k");
}

TEST_F(FlyingBonusOfferTest, TheLabelCarriesTheIslandsOxygen) {
  const std::pair<BubbleType, const char*> cases[] = {
      {BubbleType::Green, "<sprite=0> "}, {BubbleType::Yellow, "<sprite=2> "}, {BubbleType::Purple, "<sprite=3> "}};
  for (const auto& [type, tag] : cases) {
    island().bubbleType = type;
    // Without this the third offer would be crystals and carry their sprite instead of the
    // island's.
    FlyingBonusOffer::Reset();
    FlyingBonusOffer offer;
    offer.Open(data());
    EXPECT_EQ(offer.earningsLabel.rfind(tag, 0), 0u) << offer.earningsLabel;
  }
}

TEST_F(FlyingBonusOfferTest, OxygenIsPaidOnceAndReported) {
  FlyingBonusOffer offer;
  offer.Open(data());
  EXPECT_EQ(offer.Collect(data()), FlyingBonusOffer::Outcome::Oxygen);
  EXPECT_EQ(island().bubbles, 1200);
  // A second Collect pays nothing and, as the count below shows, reports nothing.
  EXPECT_EQ(offer.Collect(data()), FlyingBonusOffer::Outcome::None);
  EXPECT_EQ(island().bubbles, 1200);
  int reported = 0;
  for (const auto& e : platform.analytics.events) reported += e.name == "ad_rewarded_shown" ? 1 : 0;
  EXPECT_EQ(reported, 1);
}

TEST_F(FlyingBonusOfferTest, CrystalsAreTruncated) {
  // Two oxygen offers already counted make the next one crystals.
  FlyingBonusOffer::earnOxTimes = 2;
  FlyingBonusOffer offer;
  offer.Open(data());
  // Set by hand to get a fraction: 4 + 15 = 19, where rounding would give 20.
  offer.earnings = 15.9;
  data().crystals = 4;
  EXPECT_EQ(offer.Collect(data()), FlyingBonusOffer::Outcome::Crystals);
  EXPECT_EQ(data().crystals, 19);
  EXPECT_EQ(island().bubbles, 0);
}

}  // namespace
}  // namespace verdelle
