// One row of the plant list: buying, placing, accelerating, levelling one
// and ten steps with their exact prices, and the next copy at the top level.
#include "menus/PlantRow.h"

#include <gtest/gtest.h>

#include "core/StringExtension.h"
#include "core/Timer.h"
#include "events/TutorialSeams.h"
#include "garden/GrowthWait.h"
#include "garden/PlantLevels.h"
#include "support/PlantingFixture.h"

namespace verdelle {
namespace {

using S = UpgradeButtonState;
using A = PlantRow::Action;

// Takes a plant row through a kind's life: locked, bought as a seed, placed, grown, levelled to 50
// and on to the next copy. Start and Check work out state, price and text from the world's records
// and the island's oxygen, and Upgrade carries out whatever the state allows and reports it as an
// action. Tests often change records or oxygen behind the row's back, so they call Check before
// reading its state again. The helpers prepare copies and held decorations and read back the
// reported analytics events.
class PlantRowTest : public PlantingFixture {
 protected:
  // Start works out the first state from the oxygen and level at this moment, so a test sets those
  // beforehand or calls Check afterwards.
  PlantRow Row(int32_t position) {
    PlantRow row(&Kind(position));
    row.Start();
    return row;
  }
  // Needs the starter's record in the world, so it cannot be used once a test has cleared the
  // plants.
  PlantData& Starter() { return *(*world().plants->get(0))->front(); }
  // Copies of kind 0 up to copy `n` (the earlier ones at the top level), the
  // last placed and grown to `level`.
  PlantData& CopyOfStarter(int32_t n, int32_t level) {
    auto& list = **world().plants->get(0);
    for (int32_t i = 0; i <= n; ++i) {
      // Records that exist are reused and just the missing ones are made. The copy's number and
      // its place are both i.
      if (static_cast<int32_t>(list.size()) <= i) {
        auto r = std::make_shared<PlantData>();
        r->index = 0;
        r->plantNumber = i;
        PlantLevels::SetInfo(*r, &Kind(0));
        list.push_back(r);
      }
      Place(*list[static_cast<size_t>(i)], 0, i);
      // Earlier copies stand at 50 so that the row skips them and works on the last one.
      list[static_cast<size_t>(i)]->level = i < n ? 50 : level;
    }
    return *list.back();
  }
  // The record in the world is enough for its power to count; the decoration need not be placed.
  void Hold(int32_t power) {
    auto d = std::make_shared<DecorationData>();
    d->index = power;
    world().AddDecorationData(d);
  }
  // Joins the first two parameters of each sdk_event as "first:second". Both must be strings,
  // since std::get throws on another type.
  std::vector<std::string> SdkEvents() {
    std::vector<std::string> out;
    for (const auto& e : platform.analytics.events)
      if (e.name == "sdk_event" && e.parameters)
        out.push_back(std::get<std::string>((*e.parameters)[0].second) + ":" +
                      std::get<std::string>((*e.parameters)[1].second));
    return out;
  }
  int Count(const std::string& name) {
    int n = 0;
    for (const auto& e : platform.analytics.events) n += e.name == name;
    return n;
  }
};

TEST_F(PlantRowTest, ALockedKindShowsItsLevelAndABuyChangesNothing) {
  PlantRow row = Row(1);  // unlocked at level 4
  // There is plenty of oxygen, so the level alone causes the refusal.
  island().bubbles = 1e6;
  row.Check();
  EXPECT_EQ(row.state, S::RequireLevel);
  EXPECT_EQ(row.text, "4级解锁");
  EXPECT_FALSE(row.CanBuyOrUpgrade());
  EXPECT_EQ(row.Upgrade().action, A::NeedLevel);
  EXPECT_FALSE(world().plants->contains(1));
  EXPECT_EQ(island().bubbles, 1e6);
}

TEST_F(PlantRowTest, TooLittleOxygenShowsThePriceGreyAndABuyChangesNothing) {
  data().level = 4;
  // One short of the price of 443.
  island().bubbles = 442;
  PlantRow row = Row(1);
  EXPECT_EQ(row.state, S::PlantBuyNotAvailable);
  EXPECT_EQ(row.text, "种植\n<sprite=0> 443");
  EXPECT_EQ(row.Upgrade().action, A::NeedOxygen);
  EXPECT_FALSE(world().plants->contains(1));
  EXPECT_EQ(island().bubbles, 442);
}

TEST_F(PlantRowTest, BuyingMakesTheFirstCopySpendsThePriceAndReportsTheKind) {
  data().level = 4;
  island().bubbles = 1000;
  PlantRow row = Row(1);
  ASSERT_EQ(row.state, S::PlantBuyAvailable);
  EXPECT_TRUE(row.CanBuy());
  const PlantRow::Outcome out = row.Upgrade();
  EXPECT_EQ(out.action, A::Bought);
  EXPECT_TRUE(out.refresh);
  EXPECT_EQ(island().bubbles, 1000 - 443);
  const auto& copies = **world().plants->get(1);
  ASSERT_EQ(copies.size(), 1u);
  // The row and the world share one record, so placing or levelling it through either is seen by
  // both.
  EXPECT_EQ(copies[0], row.data);
  EXPECT_EQ(row.data->level, 0);
  EXPECT_EQ(row.data->plantNumber, 0);
  EXPECT_FALSE(row.data->planted);
  EXPECT_EQ(row.data->info, &Kind(1));
  EXPECT_EQ(row.state, S::PlantFree);
  // The number reported is the kind's index plus one: index 1 gives 2.
  EXPECT_EQ(SdkEvents(), (std::vector<std::string>{"indoorLevel:2"}));
  // Bought but not placed: the row hands the seed on again.
  EXPECT_EQ(row.Upgrade().action, A::ReadyToPlace);
  EXPECT_EQ(island().bubbles, 1000 - 443);
}

TEST_F(PlantRowTest, PowerThreeLowersTheBuyingPrice) {
  data().level = 4;
  island().bubbles = 1000;
  const struct {
    std::vector<int32_t> powers;
    double price;
  } cases[] = {{{}, 443}, {{3}, 443 * 0.97}, {{3, 14}, 443 * 0.967}, {{4}, 443}};
  // Power 3 takes 3 % off, 443 to 429.71, and power 14 beside it raises that to 3.3 %. Power 4
  // leaves the buying price alone.
  for (const auto& c : cases) {
    for (int32_t p : c.powers) Hold(p);
    PlantRow row = Row(1);
    EXPECT_DOUBLE_EQ(row.price, c.price);
    EXPECT_EQ(row.text, "种植\n<sprite=0> " + StringExtension::ToCurrency(c.price));
    // Without this the next case would still hold the powers of this one.
    world().decorations->clear();
  }
}

TEST_F(PlantRowTest, AGrowingSeedOffersAccelerationAtTheFirstLevelsPrice) {
  Place(Starter(), 0, 0);
  PlantRow row = Row(0);
  EXPECT_EQ(row.state, S::AccelerateAvailable);
  // A seed has level 0 but shows the price of level 1.
  EXPECT_EQ(row.price, PlantLevels::GetPrice(0, 1));
  island().bubbles = 1e6;
  EXPECT_FALSE(row.CanBuyOrUpgrade()) << "a seed never counts";
}

TEST_F(PlantRowTest, ASeedWithoutPlantOnScreenCannotBeAccelerated) {
  PlantData& seed = Starter();
  // Floor -1 means the seed has no plant object on screen. The refused press must leave its growth
  // wait running.
  Place(seed, -1, 0);  // in the storage room
  GrowthWait::StartWait(seed, &world());
  PlantRow row = Row(0);
  const PlantRow::Outcome out = row.Upgrade();
  EXPECT_EQ(out.action, A::Error);
  EXPECT_FALSE(out.refresh);
  EXPECT_EQ(seed.level, 0);
  EXPECT_TRUE(seed.timer->isActive);
}

TEST_F(PlantRowTest, AcceleratingGrowsTheSeedAtOnceForFree) {
  PlantData& seed = Starter();
  Place(seed, 0, 0);
  CountingPlantView view;
  view.record = &seed;
  // The record now points at a local view; the last line of the test clears the pointer before the
  // view goes out of scope.
  seed.plant = &view;
  GrowthWait::StartWait(seed, &world());
  PlantRow row = Row(0);
  const PlantRow::Outcome out = row.Upgrade();
  EXPECT_EQ(out.action, A::Accelerated);
  EXPECT_TRUE(out.moveToPlant);
  EXPECT_EQ(seed.level, 1);
  EXPECT_FALSE(seed.timer->isActive);
  EXPECT_EQ(view.accelerated, 1);
  EXPECT_EQ(island().bubbles, 0);
  // Accelerating spent nothing and the balance is 0, so the first upgrade of the grown plant is
  // out of reach.
  EXPECT_EQ(row.state, S::UpgradeNotAvailable);
  seed.plant = nullptr;
}

TEST_F(PlantRowTest, LevellingOneStepCostsThePriceOfTheEffectiveLevel) {
  // The effective level is 50 for each earlier copy plus the copy's own level: copy 1 at level 3
  // pays for level 53, copy 2 at level 1 for level 101. Power 4 takes 2 % off, or 2.2 % together
  // with power 14: 77 becomes 75.46 or 75.306. Power 3 does not touch upgrades.
  const struct {
    int32_t copy, level;
    std::vector<int32_t> powers;
    double price;
  } cases[] = {
      {0, 1, {}, 33},
      {0, 2, {}, 37},
      {0, 10, {}, 77},
      {0, 49, {}, PlantLevels::GetPrice(0, 49)},
      {1, 3, {}, PlantLevels::GetPrice(0, 53)},
      {2, 1, {}, PlantLevels::GetPrice(0, 101)},
      {0, 10, {4}, 77 * 0.98},
      {0, 10, {4, 14}, 77 * 0.978},
      {1, 3, {4}, PlantLevels::GetPrice(0, 53) * 0.98},
      {0, 10, {3}, 77},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "copy " << c.copy << " level " << c.level);
    for (int32_t p : c.powers) Hold(p);
    (*world().plants->get(0))->resize(1);
    PlantData& copy = CopyOfStarter(c.copy, c.level);
    PlantRow row = Row(0);
    EXPECT_EQ(row.currentPlantIndex, c.copy);
    EXPECT_DOUBLE_EQ(row.price, c.price);
    // The previous case spent its whole balance, so nothing is affordable until the exact price is
    // put in below.
    EXPECT_EQ(row.state, S::UpgradeNotAvailable);
    island().bubbles = c.price;
    row.Check();
    ASSERT_EQ(row.state, S::UpgradeAvailable);
    EXPECT_EQ(row.text, "升级\n<sprite=0> " + StringExtension::ToCurrency(c.price));
    EXPECT_TRUE(row.CanBuyOrUpgrade());
    const PlantRow::Outcome out = row.Upgrade();
    EXPECT_EQ(out.action, A::Upgraded);
    EXPECT_EQ(copy.level, c.level + 1);
    // Spending a discounted price can leave a rounding remainder, hence the tolerance.
    EXPECT_NEAR(island().bubbles, 0, 1e-9);
    world().decorations->clear();
  }
}

TEST_F(PlantRowTest, TenStepsCostTheUndiscountedSumAndAreCountedAtThePress) {
  // Power 4 would make single steps cheaper; the sum for ten steps must come out without it.
  Hold(4);
  PlantData& copy = CopyOfStarter(0, 40);
  PlantRow row = Row(0);
  const PlantRow::TenSteps ten = row.Upgrade10xCost();
  EXPECT_EQ(ten.count, 10);
  double sum = 0;
  // Ten steps from 40 pay for levels 40 to 49, since each step costs the price of the level it
  // starts from.
  for (int32_t l = 40; l < 50; ++l) sum += PlantLevels::GetPrice(0, l);
  EXPECT_DOUBLE_EQ(ten.sum, sum);
  // The offer took the plant to 45 meanwhile: the press buys five levels, at their price.
  copy.level = 45;
  double five = 0;
  for (int32_t l = 45; l < 50; ++l) five += PlantLevels::GetPrice(0, l);
  island().bubbles = five - 1;
  // One short of the sum for five levels buys none of them; the purchase is not cut down to what
  // is affordable.
  EXPECT_EQ(row.Upgrade10x().action, A::NeedOxygen);
  EXPECT_EQ(copy.level, 45);
  island().bubbles = five;
  const PlantRow::Outcome out = row.Upgrade10x();
  EXPECT_EQ(out.action, A::Upgraded);
  EXPECT_EQ(copy.level, 50);
  EXPECT_NEAR(island().bubbles, 0, 1e-6);
  EXPECT_FALSE(row.tenStepsShown);
  EXPECT_EQ(row.Upgrade10x().action, A::None) << "a level never passes 50";
}

TEST_F(PlantRowTest, TheTenStepButtonShowsOnlyAfterASingleStepAndWhileAffordable) {
  PlantData& copy = CopyOfStarter(0, 1);
  island().bubbles = 1e6;
  PlantRow row = Row(0);
  EXPECT_FALSE(row.tenStepsShown);
  row.Upgrade();
  ASSERT_TRUE(row.tenStepsShown);
  EXPECT_EQ(row.upgrade10xMax, 10);
  // The single step has taken the plant to level 2, so the offer covers levels 2 to 11.
  double sum = 0;
  for (int32_t l = 2; l < 12; ++l) sum += PlantLevels::GetPrice(0, l);
  EXPECT_EQ(row.tenStepsLabel, "x10\n<sprite=0> " + StringExtension::ToCurrency(sum));
  island().bubbles = sum - 1;
  row.Check();
  EXPECT_FALSE(row.tenStepsShown) << "gone once the sum is out of reach";
  // Check can hide the button but not bring it back, so regaining the oxygen is not enough.
  island().bubbles = 1e6;
  row.Check();
  EXPECT_FALSE(row.tenStepsShown) << "back only after the next single step";
  // Five levels left: still shown; four: never.
  copy.level = 44;
  row.Upgrade();
  EXPECT_TRUE(row.tenStepsShown);
  EXPECT_EQ(row.upgrade10xMax, 5);
  row.Upgrade();
  EXPECT_FALSE(row.tenStepsShown);
  EXPECT_EQ(row.upgrade10xMax, 4);
}

TEST_F(PlantRowTest, WithPowerFourTheTenStepsCanBeOutOfReachWhileSingleStepsAreNot) {
  Hold(4);
  CopyOfStarter(0, 1);
  double single = 0, ten = 0;
  for (int32_t l = 2; l < 12; ++l) {
    single += PlantLevels::GetPrice(0, l) * 0.98;
    ten += PlantLevels::GetPrice(0, l);
  }
  // Paying for the first step leaves the midpoint between the two sums: more than ten discounted
  // single steps cost, less than the undiscounted price of the offer.
  island().bubbles = PlantLevels::GetPrice(0, 1) * 0.98 + (single + ten) / 2;
  PlantRow row = Row(0);
  row.Upgrade();
  EXPECT_FALSE(row.tenStepsShown);
}

TEST_F(PlantRowTest, AtTheTopLevelTheRowMovesOnToTheNextCopy) {
  PlantData& first = CopyOfStarter(0, 49);
  island().bubbles = 1e9;
  PlantRow row = Row(0);
  const PlantRow::Outcome out = row.Upgrade();
  EXPECT_EQ(out.action, A::Upgraded);
  EXPECT_FALSE(out.refresh) << "the next refresh moves on";
  EXPECT_EQ(first.level, 50);
  // The row still holds the topped copy right after the press; making the next copy and moving to
  // it is left to Check.
  EXPECT_EQ(row.data.get(), &first);
  row.Check();
  const auto& copies = **world().plants->get(0);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(row.data, copies[1]);
  EXPECT_EQ(row.currentPlantIndex, 1);
  EXPECT_EQ(row.data->plantNumber, 1);
  EXPECT_EQ(row.data->level, 0);
  EXPECT_FALSE(row.data->planted);
  EXPECT_EQ(row.state, S::PlantFree);
  EXPECT_EQ(row.UpdateLabels().level, "种子 2");
  row.Check();
  EXPECT_EQ(copies.size(), 2u) << "one new copy, however often it is checked";
  Place(*row.data, 0, 1);
  row.Check();
  EXPECT_EQ(row.state, S::AccelerateAvailable);
  // The second copy continues the price scale: 50 + 1 gives level 51, and the price is the same
  // for the seed and for the grown plant at level 1.
  EXPECT_EQ(row.price, PlantLevels::GetPrice(0, 51));
  row.data->level = 1;
  row.Check();
  EXPECT_EQ(row.price, PlantLevels::GetPrice(0, 51));
  EXPECT_EQ(row.UpdateLabels().level, "2/2   等级 1");
}

TEST_F(PlantRowTest, TheWorldIsReportedCompletedOnceWhenItsLastKindsFirstCopyTops) {
  data().level = 200;
  island().bubbles = 1e30;
  const int32_t whiteClover = static_cast<int32_t>(catalogue->world0.size()) - 1;
  // Fixes which kind the test relies on: the last of the world's list, with index 52.
  ASSERT_EQ(Kind(whiteClover).index, 52);
  PlantRow row = Row(whiteClover);
  row.Upgrade();
  Place(*row.data, 0, 1);
  // Level 45 leaves five steps, so a single press of the ten-step upgrade takes the first copy to
  // 50. This shows that the report also comes from that path.
  row.data->level = 45;
  row.Check();
  row.Upgrade10x();
  EXPECT_EQ(row.data->level, 50);
  EXPECT_EQ(Count("world1_completed"), 1);
  row.Check();  // the second copy
  Place(*row.data, 0, 2);
  row.data->level = 49;
  row.Check();
  row.Upgrade();
  EXPECT_EQ(Count("world1_completed"), 1) << "a later copy does not complete the world again";

  // Another kind reaching the top must not report the world either.
  PlantData& other = CopyOfStarter(0, 49);
  PlantRow starter = Row(0);
  starter.Upgrade();
  EXPECT_EQ(other.level, 50);
  EXPECT_EQ(Count("world1_completed"), 1);
}

TEST_F(PlantRowTest, DuringTheFirstTutorialStepOnlyTheFirstKindCanBeBought) {
  SeamBinding step = TutorialSeams::isOnStep.Bind([](TutorialStep s) { return s == TutorialStep::ClickOnPlantTab; });
  // The starter's record has to go, or row 0 would offer its seed instead of a purchase.
  world().plants->clear();
  data().level = 10;
  island().bubbles = 1e9;
  EXPECT_EQ(Row(0).state, S::PlantBuyAvailable);
  // Kind 1 is unlocked and affordable here, so the tutorial step alone holds it back. The row
  // answers as if the oxygen were missing.
  EXPECT_EQ(Row(1).state, S::PlantBuyNotAvailable);
  EXPECT_EQ(Row(1).Upgrade().action, A::NeedOxygen);
  EXPECT_FALSE(world().plants->contains(1));
}

TEST_F(PlantRowTest, LabelsTellTheLevelAndProduction) {
  PlantData& copy = CopyOfStarter(0, 12);
  copy.value = 12345;
  PlantRow row = Row(0);
  PlantRow::Labels l = row.UpdateLabels();
  EXPECT_TRUE(l.progressShown);
  // The bar is not level / 50, which would be 0.24 for level 12. At level 50 it is full.
  EXPECT_FLOAT_EQ(l.progress, 0.2f);
  EXPECT_EQ(l.level, "等级 12");
  EXPECT_EQ(l.description, "12.34k 氧气/秒");
  // The switch lives in global data and is read when the labels are made, so the same row changes
  // its wording at once.
  ZarnJsonData::data.Defaults.FTUE_Enable = true;
  EXPECT_EQ(row.UpdateLabels().description, "<sprite=0> 12.34k/s");
  copy.level = 50;
  EXPECT_FLOAT_EQ(row.UpdateLabels().progress, 1.0f);
  // A seed produces nothing yet, so both the bar and the description are hidden.
  copy.level = 0;
  l = row.UpdateLabels();
  EXPECT_FALSE(l.progressShown);
  EXPECT_FALSE(l.descriptionShown);
  EXPECT_EQ(l.level, "种子");
}

TEST_F(PlantRowTest, PricesNameTheIslandsOxygen) {
  const struct {
    BubbleType type;
    const char* buy;
    const char* upgrade;
    const char* ten;
  } cases[] = {
      {BubbleType::Green, "种植\n<sprite=0> ", "升级\n<sprite=0> ", "\n<sprite=0> "},
      {BubbleType::Yellow, "种植\n<sprite=2> ", "升级\n<sprite=2> ", "\n<sprite=2> "},
      {BubbleType::Purple, "种植\n<sprite=3> ", "升级\n<sprite=3> ", "\n<sprite=3> "},
  };
  // The sprite follows the oxygen's colour in all three texts: 0 for green, 2 for yellow, 3 for
  // purple. The ten-step prefix begins with the line break because the "x10" is put in front of
  // it.
  for (const auto& c : cases) {
    EXPECT_EQ(PlantRow::BuyPrefix(c.type), c.buy);
    EXPECT_EQ(PlantRow::UpgradePrefix(c.type), c.upgrade);
    EXPECT_EQ(PlantRow::TenStepsPrefix(c.type), c.ten);
  }
}

TEST_F(PlantRowTest, ASeasonalKindIsTakenForFreeAndTheWorldRanksItsKinds) {
  data().level = 4;  // the first two kinds can be bought
  const PlantInfo* hoya = PlantInfoManager::GetSpecialPlantInfo(PlantType::SweetheartHoya);
  PlantRow row(hoya);
  row.Start();
  EXPECT_EQ(row.state, S::WatchToUnlockAvailable);
  PlantRow::Labels l = row.UpdateLabels();
  EXPECT_EQ(l.description, "仅这个星期!");
  EXPECT_TRUE(l.descriptionSpecial);
  // Taken before the press, so that the shift of its rank can be seen on the same entry.
  const PlantInfo* third = &Kind(2);
  const PlantRow::Outcome out = row.Upgrade();
  EXPECT_EQ(out.action, A::Unlocked);
  EXPECT_EQ(island().bubbles, 0);
  // The kind is ranked after the two that are unlocked, at positions 0 and 1, so it gets 2 and the
  // former third kind moves to 3. The key 61 is the kind's index, reported below as 62.
  EXPECT_EQ(*world().plantInfoPositions->get(61), 2);
  // The row has switched from the special entry to the world's own, and the new record has to
  // point at that same entry.
  EXPECT_NE(&row.info(), hoya);
  EXPECT_EQ(row.info().valueIndex, 2);
  EXPECT_EQ(third->valueIndex, 3);
  EXPECT_EQ(row.data->info, &row.info());
  EXPECT_EQ(row.state, S::PlantFree);
  EXPECT_EQ(SdkEvents(), (std::vector<std::string>{"indoorLevel:62"}));
}

}  // namespace
}  // namespace verdelle
