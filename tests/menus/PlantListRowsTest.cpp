// The kinds the plant list offers and their order.
#include "menus/PlantListRows.h"

#include <gtest/gtest.h>

#include "support/PlantingFixture.h"

namespace verdelle {
namespace {

// Checks which kinds Kinds picks from a world's catalogue and in what order, given the player's
// progress. Seasonal kinds are put in front once they have appeared, daily reward kinds are held
// back until earned, and the rest keep the catalogue's order. Some tests first insert a special
// kind into the world's catalogue, as happens when a player takes it. The last one checks how the
// progress is read from the device's store.
class PlantListRowsTest : public PlantingFixture {
 protected:
  std::vector<PlantType> Types(const PlantListProgress& p, int32_t world = 0) {
    std::vector<PlantType> out;
    for (const PlantInfo* k : PlantListRows::Kinds(*PlantInfoManager::GetPlantInfos(world), p, world))
      out.push_back(k->type);
    return out;
  }
  static bool Has(const std::vector<PlantType>& v, PlantType t) { return std::find(v.begin(), v.end(), t) != v.end(); }
};

TEST_F(PlantListRowsTest, AWorldsKindsInCatalogueOrder) {
  const auto types = Types({});
  ASSERT_EQ(types.size(), catalogue->world0.size());
  for (size_t i = 0; i < types.size(); ++i) EXPECT_EQ(types[i], catalogue->world0[i]->type);
}

TEST_F(PlantListRowsTest, SeasonalKindsComeFirstInTheirOrderOnlyInTheirWorld) {
  PlantListProgress p;
  // The flags are set in another order than the one expected below, since the list has its own
  // fixed order: SweetheartHoya, JackBeLittle, ChristmasTree.
  p.halloweenAppeared = true;
  p.valentineAppeared = true;
  p.christmasAppeared = true;
  const auto types = Types(p);
  ASSERT_GE(types.size(), 3u);
  EXPECT_EQ(types[0], PlantType::SweetheartHoya);
  EXPECT_EQ(types[1], PlantType::JackBeLittle);
  EXPECT_EQ(types[2], PlantType::ChristmasTree);
  EXPECT_EQ(types.size(), catalogue->world0.size() + 3);
  // The seasonal kinds belong to the world they appeared in, so world 0 loses all three although
  // their flags are still set.
  p.appearedInWorld = 1;
  EXPECT_EQ(Types(p).size(), catalogue->world0.size());
}

TEST_F(PlantListRowsTest, ATakenSeasonalKindIsListedOnceWithTheWorldsEntry) {
  PlantInfoManager::InsertPlantInfoValue(*PlantInfoManager::GetSpecialPlantInfo(PlantType::JackBeLittle), 0);
  PlantListProgress p;
  p.halloweenAppeared = true;
  const auto kinds = PlantListRows::Kinds(*PlantInfoManager::GetPlantInfos(0), p, 0);
  // The kind now qualifies twice, through the world's catalogue and through its season flag, but
  // may appear once. The world's entry has to be the one used, not the special one it was made
  // from.
  EXPECT_EQ(kinds.size(), catalogue->world0.size());
  EXPECT_EQ(kinds[0], PlantInfoManager::GetPlantInfo(PlantType::JackBeLittle, 0));
  EXPECT_NE(kinds[0], PlantInfoManager::GetSpecialPlantInfo(PlantType::JackBeLittle));
}

TEST_F(PlantListRowsTest, DailyRewardKindsWaitForTheirDayInTheFirstCycle) {
  const struct {
    PlantType type;
    int32_t lastDayWithout;
  } cases[] = {{PlantType::SilverDollarPlant, 4},
               {PlantType::MothOrchid, 9},
               {PlantType::JellyBeanPlant, 14},
               {PlantType::VandaOrchid, 19},
               {PlantType::CherryBlossomBonsai, 24}};
  for (const auto& c : cases) {
    PlantListProgress p;
    // A kind is earned from the day after this one: SilverDollarPlant not on day 4 but on day 5,
    // CherryBlossomBonsai not on day 24 but on day 25.
    p.dailyDay = c.lastDayWithout;
    EXPECT_FALSE(PlantListRows::DailyKindEarned(c.type, p));
    p.dailyDay = c.lastDayWithout + 1;
    EXPECT_TRUE(PlantListRows::DailyKindEarned(c.type, p));
    p.dailyDay = 1;
    // After one full cycle even day 1 is enough, because the day alone would hide kinds earned
    // earlier.
    p.dailyLoop = 1;
    EXPECT_TRUE(PlantListRows::DailyKindEarned(c.type, p));
  }
  // An earned kind inserted into the world is listed from its day on.
  PlantInfoManager::InsertPlantInfoValue(*PlantInfoManager::GetSpecialPlantInfo(PlantType::MothOrchid), 0);
  PlantListProgress p;
  p.dailyDay = 9;
  // On day 9 the kind is already in the world's catalogue and still left out of the list.
  EXPECT_FALSE(Has(Types(p), PlantType::MothOrchid));
  p.dailyDay = 10;
  EXPECT_TRUE(Has(Types(p), PlantType::MothOrchid));
}

TEST_F(PlantListRowsTest, ProgressIsReadFromTheStoreKeys) {
  device.store.SetInt("DailyRewards-day", 12);
  device.store.SetInt("DailyRewards-loop", 2);
  device.store.SetInt("halloween_popup_appeared", 1);
  device.store.SetInt("christmas_popup_appeared", 2);  // only 1 counts
  // This key holds the number of a world, not a season flag, so valentineAppeared stays false
  // below.
  device.store.SetInt("valentine_popup_appearedInWorld", 1);
  const PlantListProgress p = PlantListProgress::FromStore();
  EXPECT_EQ(p.dailyDay, 12);
  EXPECT_EQ(p.dailyLoop, 2);
  EXPECT_TRUE(p.halloweenAppeared);
  EXPECT_FALSE(p.christmasAppeared);
  EXPECT_FALSE(p.valentineAppeared);
  EXPECT_EQ(p.appearedInWorld, 1);
  const PlantListProgress fresh = [] {
    TestDevice other;
    return PlantListProgress::FromStore();
  }();
  // An empty store gives day 1, not 0.
  EXPECT_EQ(fresh.dailyDay, 1);
}

}  // namespace
}  // namespace verdelle
