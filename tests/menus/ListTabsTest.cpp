// Which tabs the bottom panel has, and the first appearance of the shop.
#include "menus/ListTabs.h"

#include <gtest/gtest.h>

#include "services/ZarnJsonData_Defaults.h"
#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

// Asks ListTabs which tabs and marks apply for a given level, configuration and time.
// CheckButtonsAvailable is more than a query: the first call that finds the shop available writes
// the time into the game data, and later calls read it back. The configuration and the time are
// members, so a test can change them between two calls of Check.
class ListTabsTest : public NewGameFixture {
 protected:
  ListTabs Check() { return ListTabs::CheckButtonsAvailable(data(), config, now); }
  ZarnJsonData_Defaults config;
  DateTime now = DateTime::FromCivilOrMin(2024, 3, 1, 8, 0, 0, DateTimeKind::Utc);
};

TEST_F(ListTabsTest, TabsFollowTheLevelAndTheSwitches) {
  // The shop opens at level 5. Decorations need the switch as well as level 15, so level 500
  // without the switch still has none.
  const struct {
    int32_t level;
    bool decorationSwitch;
    bool shop, boosters, decorations;
  } cases[] = {
      {1, false, false, true, false},  {4, false, false, true, false}, {5, false, true, true, false},
      {15, false, true, true, false},  {14, true, true, true, false},  {15, true, true, true, true},
      {500, false, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    data().level = c.level;
    config.Decoration_Enable = c.decorationSwitch;
    const ListTabs t = Check();
    EXPECT_EQ(t.shopTab, c.shop);
    EXPECT_EQ(t.boostersTab, c.boosters);
    EXPECT_EQ(t.decorationsTab, c.decorations);
  }
  config.Boosters_Lvl_Unlock = 3;
  data().level = 2;
  EXPECT_FALSE(Check().boostersTab);
}

TEST_F(ListTabsTest, TheShopIsStampedTheFirstTimeOnly) {
  data().level = 4;
  Check();
  // MinValue stands for a shop that has not been revealed yet.
  EXPECT_EQ(data().shopRevealedTime, DateTime::MinValue());
  data().level = 5;
  EXPECT_TRUE(Check().shopFirstRevealed);
  EXPECT_EQ(data().shopRevealedTime, now);
  now = now + TimeSpan::FromDays(1);
  // A day later the stamp still holds the first time, since a set stamp is not overwritten.
  EXPECT_FALSE(Check().shopFirstRevealed);
  EXPECT_NE(data().shopRevealedTime, now);
}

TEST_F(ListTabsTest, TheStarterSeedMarksThePlantsTab) {
  EXPECT_FALSE(Check().starterBadge) << "no record of the starter kind";
  // A default record serves as the starter's ungrown seed, with level 0.
  auto seed = std::make_shared<PlantData>();
  world0().AddPlantData(seed);
  EXPECT_TRUE(Check().starterBadge);
  seed->level = 1;
  EXPECT_FALSE(Check().starterBadge);
  // The seed goes back to level 0 first, so that the change of world alone removes the badge.
  seed->level = 0;
  data().world = 1;
  EXPECT_FALSE(Check().starterBadge);
}

TEST_F(ListTabsTest, TheFirstTimeUserSwitchSwapsShopAndWorldButton) {
  data().level = 5;
  EXPECT_FALSE(Check().shopAfterWorld);
  config.FTUE_Enable = true;
  EXPECT_TRUE(Check().shopAfterWorld);
}

}  // namespace
}  // namespace verdelle
