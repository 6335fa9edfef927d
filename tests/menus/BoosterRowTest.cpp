// The upgrade row's rules: texts, the button's look and the upgrade, with
// and without oxygen, free, and at prices that cannot be paid.
#include "menus/BoosterRow.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "economy/Boosters.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

// Drives BoosterRow's functions directly on booster records that belong to the new game's island.
// Each test writes the fields a rule reads, such as level, price and freeUpgrade on the booster or
// bubbles and bubbleType on the island, then compares the text, look or result that comes back.
// The upgrade test also compares the oxygen and level left behind, because a refused upgrade must
// leave both as they were.
class BoosterRowTest : public NewGameFixture {
 protected:
  // Returns a reference into the island's own data, so writes through it are what BoosterRow sees
  // next. The pointer is dereferenced unchecked: the island must hold a booster of that type.
  GameData_Booster& B(BoosterType t) { return *island().GetBooster(t); }
};

TEST_F(BoosterRowTest, Texts) {
  AddPlant(world0(), 0, 123);
  EXPECT_EQ(BoosterRow::LevelText(B(BoosterType::Fertilizer)), "等级 1");
  const struct {
    BoosterType type;
    const char* description;
  } cases[] = {
      {BoosterType::Fertilizer, "生产能力x3 持续10秒"},
      {BoosterType::Watering, "10点击/秒 持续5秒"},
      {BoosterType::Repellant, "立即获取500氧气"},
      // 10 % of the world's 123 per second, rounded up.
      {BoosterType::OfflineEarnings, "增加离线收益 13氧气/秒"},
  };
  for (const auto& c : cases) EXPECT_EQ(BoosterRow::Description(B(c.type), data()), c.description);
  B(BoosterType::Repellant).level = 40;
  Boosters::UpdatePrice(B(BoosterType::Repellant));
  EXPECT_EQ(BoosterRow::Description(B(BoosterType::Repellant), data()), "立即获取665.25k氧气");
}

TEST_F(BoosterRowTest, PriceLabelAndLook) {
  GameData_Booster& f = B(BoosterType::Fertilizer);
  island().bubbles = 499;
  EXPECT_EQ(BoosterRow::ButtonLook(f, island()), BoosterRow::Look::NotAvailable);
  // 500 is exactly the price of the next level here, and having exactly the price is enough.
  island().bubbles = 500;
  EXPECT_EQ(BoosterRow::ButtonLook(f, island()), BoosterRow::Look::Available);
  const struct {
    BubbleType type;
    const char* label;
  } cases[] = {{BubbleType::Green, "升级\n<sprite=0> 500"},
               {BubbleType::Yellow, "升级\n<sprite=2> 500"},
               {BubbleType::Purple, "升级\n<sprite=3> 500"}};
  for (const auto& c : cases) {
    island().bubbleType = c.type;
    EXPECT_EQ(BoosterRow::PriceText(f, island()), c.label);
  }
  // The island still holds the full 500, so the free flag has to win over the look and label of an
  // affordable price.
  f.freeUpgrade = true;
  EXPECT_EQ(BoosterRow::ButtonLook(f, island()), BoosterRow::Look::Free);
  EXPECT_EQ(BoosterRow::PriceText(f, island()), "免费升级");
}

TEST_F(BoosterRowTest, Upgrades) {
  const struct {
    double bubbles;
    bool free;
    double price;
    int32_t level;
    BoosterRow::Result result;
    double bubblesAfter;
    int32_t levelAfter;
  } cases[] = {
      {2378, false, 2378, 2, BoosterRow::Result::Upgraded, 0, 3},
      {2377, false, 2378, 2, BoosterRow::Result::NeedOxygen, 2377, 2},
      {0, true, 2378, 2, BoosterRow::Result::FreeUpgrade, 0, 3},
      {1e300, false, std::numeric_limits<double>::infinity(), 2, BoosterRow::Result::NeedOxygen, 1e300, 2},
      {1e300, false, std::numeric_limits<double>::quiet_NaN(), 2, BoosterRow::Result::NeedOxygen, 1e300, 2},
      {1e300, false, 5, INT32_MAX, BoosterRow::Result::AtMaximum, 1e300, INT32_MAX},
  };
  // NaN compares false with everything, so the price check has to refuse when its comparison fails
  // instead of letting the upgrade through. The INT32_MAX row is affordable at 5, yet one more
  // level would overflow the counter.
  for (const auto& c : cases) {
    StartNewGame();
    GameData_Booster& f = B(BoosterType::Fertilizer);
    f.level = c.level;
    Boosters::UpdatePrice(f);
    // The case's price goes in after UpdatePrice, so that the call cannot replace it.
    f.price = c.price;
    f.freeUpgrade = c.free;
    island().bubbles = c.bubbles;
    EXPECT_EQ(BoosterRow::Upgrade(f, island()), c.result) << c.bubbles;
    EXPECT_EQ(island().bubbles, c.bubblesAfter);
    EXPECT_EQ(f.level, c.levelAfter);
    // A free upgrade uses up its flag, so the next one has to be paid for.
    if (c.result == BoosterRow::Result::FreeUpgrade) {
      EXPECT_FALSE(f.freeUpgrade);
    }
  }
}

}  // namespace
}  // namespace verdelle
