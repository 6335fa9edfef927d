// Leaving a level: the state change, the reward and its three ways of
// taking it, and the popup that follows.
#include <gtest/gtest.h>

#include "core/PlayerLevel.h"
#include "economy/LevelUpFollowUp.h"
#include "economy/LevelUpReward.h"
#include "economy/LevelUpRules.h"
#include "services/ZarnJsonData.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

// Follows a level-up from the rule to the payout and to the popup after it. LevelUpRules::Apply
// acts only when progress has reached the requirement; it raises the level, clears the progress
// and sets the next requirement. LevelUpReward is a separate step: Open fixes the amount and makes
// the reward available, the first accepted choice uses it up, and the tripled and five-fold
// amounts are paid by a second call to a Pay method. LevelUpFollowUp::Choose works from an Inputs
// value and is tested without the fixture.
class LevelUpTest : public NewGameFixture {
 protected:
  ZarnJsonData_Defaults config;
};

TEST_F(LevelUpTest, AvailableOnlyAtTheRequirement) {
  EXPECT_EQ(data().levelValueMax, 500);
  data().levelValue = 499.9;
  EXPECT_FALSE(LevelUpRules::Available(data()));
  // Apply checks the requirement itself, so calling it too early leaves the level alone.
  EXPECT_FALSE(LevelUpRules::Apply(data(), config).levelled);
  EXPECT_EQ(data().level, 1);
  data().levelValue = 500;
  EXPECT_TRUE(LevelUpRules::Available(data()));
  EXPECT_DOUBLE_EQ(LevelUpRules::Progress(data()), 1.0);
}

TEST_F(LevelUpTest, ProgressBeyondTheRequirementIsDropped) {
  data().levelValue = 700;
  const auto r = LevelUpRules::Apply(data(), config);
  EXPECT_TRUE(r.levelled);
  EXPECT_EQ(r.level, 2);
  EXPECT_EQ(data().level, 2);
  // The 200 above the requirement of 500 are not carried over.
  EXPECT_EQ(data().levelValue, 0);
  EXPECT_EQ(data().levelValueMax, PlayerLevel::Requirement(2));
  // A plain figure, as the check above would follow along if Requirement changed.
  EXPECT_NEAR(data().levelValueMax, 1682, 1);
}

// The gift belongs to arriving at the shop level: leaving 4 reaches 5, while leaving 3 or 5
// reaches 4 or 6.
TEST_F(LevelUpTest, ShopLevelGivesSeventyCrystalsWithoutTheFirstTimeGuide) {
  struct Case {
    int32_t from;
    bool ftue;
    int32_t crystals;
  } cases[] = {{4, false, 70}, {4, true, 0}, {3, false, 0}, {5, false, 0}};
  for (const auto& c : cases) {
    StartNewGame();
    config.FTUE_Enable = c.ftue;
    config.Shop_Lvl_Unlock = 5;
    data().level = c.from;
    // The level is written by hand, so its requirement has to be set along with it.
    data().levelValueMax = PlayerLevel::Requirement(c.from);
    data().levelValue = data().levelValueMax;
    const auto r = LevelUpRules::Apply(data(), config);
    EXPECT_EQ(data().crystals, c.crystals) << c.from << c.ftue;
    EXPECT_EQ(r.shopGift, c.crystals > 0);
  }
}

TEST_F(LevelUpTest, BoosterLevelIsReported) {
  config.Boosters_Lvl_Unlock = 2;
  data().levelValue = 500;
  EXPECT_TRUE(LevelUpRules::Apply(data(), config).boostersUnlocked);
}

TEST_F(LevelUpTest, FirstRewardIsOneThousandPlainAndThreeThousandTripled) {
  LevelUpReward reward;
  reward.Open(data());
  EXPECT_EQ(reward.earnings, 1000);
  EXPECT_EQ(reward.earnings2, 0);
  EXPECT_EQ(reward.Collect(), LevelUpReward::Outcome::Paid);
  EXPECT_EQ(island().bubbles, 1000);
  EXPECT_EQ(reward.Collect(), LevelUpReward::Outcome::Ignored);
  EXPECT_EQ(reward.ChooseTriple(), LevelUpReward::Outcome::Ignored);
  EXPECT_EQ(island().bubbles, 1000);

  // Opening again makes the reward available once more; the earlier Collect would otherwise have
  // the triple ignored.
  reward.Open(data());
  EXPECT_FALSE(reward.collected);
  EXPECT_EQ(reward.ChooseTriple(), LevelUpReward::Outcome::Started);
  EXPECT_EQ(island().bubbles, 1000);  // paid a moment later
  reward.PayTriple();
  EXPECT_EQ(island().bubbles, 4000);
}

TEST_F(LevelUpTest, PowerTwoAndMultipliersRaiseTheReward) {
  PlaceDecoration(world0(), 2);
  LevelUpReward reward;
  reward.Open(data());
  // The long factor is 1.1f widened to double, needed for an exact comparison.
  EXPECT_EQ(reward.earnings, 500 * 2 * 1.100000023841858);
  PlaceDecoration(world0(), 14);
  data().multi_10_expiration = device.clock.UtcNow() + TimeSpan::FromHours(1);
  // Open works out the amount, so it is called again after the changes. With x10 running the
  // multiplier is 2 × 10.
  reward.Open(data());
  EXPECT_EQ(reward.earnings, 500 * 20 * 1.1100000143051147);
}

TEST_F(LevelUpTest, FiveFoldRewardNeedsTheCrystalsFirst) {
  LevelUpReward reward;
  reward.Open(data());
  data().crystals = 14;
  // Refusing must not use up the reward, so Collect below still pays.
  EXPECT_EQ(reward.ChooseFiveFold(data(), 15), LevelUpReward::Outcome::NotEnoughCrystals);
  EXPECT_FALSE(reward.collected);  // the popup stays usable
  EXPECT_EQ(data().crystals, 14);
  EXPECT_EQ(island().bubbles, 0);
  EXPECT_EQ(reward.Collect(), LevelUpReward::Outcome::Paid);

  reward.Open(data());
  data().crystals = 15;
  EXPECT_EQ(reward.ChooseFiveFold(data(), 15), LevelUpReward::Outcome::Started);
  EXPECT_EQ(reward.ChooseFiveFold(data(), 15), LevelUpReward::Outcome::Ignored);
  EXPECT_EQ(reward.PayFiveFold(data(), 15), LevelUpReward::Outcome::Paid);
  EXPECT_EQ(data().crystals, 0);
  EXPECT_EQ(island().bubbles, 1000 + 5000);
}

TEST_F(LevelUpTest, FiveFoldLabelsEndAtFiveTimesTheReward) {
  EXPECT_EQ(LevelUpReward::FiveFoldLabel(1000, 0), 1000);
  EXPECT_EQ(LevelUpReward::FiveFoldLabel(1000, 1), 1250);
  EXPECT_EQ(LevelUpReward::FiveFoldLabel(1000, LevelUpReward::kFiveFoldSteps), 5000);
}

TEST(LevelUpFollowUp, FirstRuleThatApplies) {
  using P = LevelUpFollowUp::Popup;
  // The other three differ from this one in a single flag: off in the third, seen in the second,
  // absent in the first.
  const LevelUpFollowUp::EventPopup due{true, false, true};
  const LevelUpFollowUp::EventPopup off{true, false, false};
  const LevelUpFollowUp::EventPopup seen{true, true, true};
  const LevelUpFollowUp::EventPopup absent{false, false, true};
  // The rows pin the order: the startup gift goes before the events, then come Valentine,
  // Christmas and Halloween. An event that is off, seen or absent passes the turn to the next one.
  struct Case {
    bool shopStep;
    int32_t level;
    double minutes;
    LevelUpFollowUp::EventPopup v, c, h;
    P expected;
  } cases[] = {
      {true, 5, 0, due, due, due, P::StartupGift},
      {true, 6, 2, off, due, due, P::Christmas},
      {false, 5, 2, due, due, due, P::Valentine},
      {false, 5, 1, due, due, due, P::None},  // more than a minute is needed
      {false, 5, 2, seen, absent, due, P::Halloween},
      {false, 5, 2, seen, off, absent, P::None},
  };
  for (const auto& c : cases) {
    LevelUpFollowUp::Inputs in;
    in.tutorialOnShowShopTab = c.shopStep;
    in.level = c.level;
    in.shopLevelUnlock = 5;
    in.minutesSinceStart = c.minutes;
    in.valentine = c.v;
    in.christmas = c.c;
    in.halloween = c.h;
    EXPECT_EQ(LevelUpFollowUp::Choose(in), c.expected) << c.level << " " << c.minutes;
  }
}

}  // namespace
}  // namespace verdelle
