// The seasonal events' stored flags, the shared world key and the grant.
#include "events/SeasonalEvent.h"

#include <gtest/gtest.h>

#include "garden/PlantInfo.h"
#include "menus/PlantListRows.h"
#include "services/ZarnJsonData.h"
#include "support/PlantingFixture.h"

namespace verdelle {
namespace {

using K = SeasonalEvent::Kind;

// Exercises the seasonal events through the store, the plant tables and the game data. Recording
// an appearance writes the event's own flag and one world key that the events share; a grant then
// puts a seed record into a world's plants. ListedIn looks at the outcome from the plant list's
// side, so the tests see whether a row would be offered and not just which key was written.
class SeasonalEventTest : public PlantingFixture {
 protected:
  bool ListedIn(PlantType type, int world) {
    for (const PlantInfo* k :
         PlantListRows::Kinds(*PlantInfoManager::GetPlantInfos(world), PlantListProgress::FromStore(), world))
      if (k->type == type) return true;
    return false;
  }
};

TEST_F(SeasonalEventTest, TheTableOfPlantsKeysAndSwitches) {
  EXPECT_EQ(SeasonalEvent::Of(K::Valentine).plant, PlantType::SweetheartHoya);
  EXPECT_EQ(SeasonalEvent::Of(K::Christmas).plant, PlantType::ChristmasTree);
  EXPECT_EQ(SeasonalEvent::Of(K::Halloween).plant, PlantType::JackBeLittle);
  EXPECT_STREQ(SeasonalEvent::Of(K::Christmas).appearedKey, "christmas_popup_appeared");
  ZarnJsonData_Defaults d;
  EXPECT_FALSE(SeasonalEvent::SwitchedOn(K::Valentine, d));
  d.Halloween_Event = true;
  EXPECT_TRUE(SeasonalEvent::SwitchedOn(K::Halloween, d));
  EXPECT_FALSE(SeasonalEvent::SwitchedOn(K::Christmas, d));
}

TEST_F(SeasonalEventTest, AppearedOnlyWhenTheStoreHoldsExactlyOne) {
  for (const auto& [value, expected] :
       std::vector<std::pair<int32_t, bool>>{{0, false}, {1, true}, {2, false}, {-1, false}}) {
    device.store.SetInt("valentine_popup_appeared", value);
    EXPECT_EQ(SeasonalEvent::appeared(K::Valentine), expected) << value;
  }
  // The text "1" is not the integer 1: a value stored under the wrong type counts as not appeared.
  device.store.SetString("halloween_popup_appeared", "1");
  EXPECT_FALSE(SeasonalEvent::appeared(K::Halloween));
}

TEST_F(SeasonalEventTest, AnAppearanceIsWrittenWithoutASaveAndSharesOneWorld) {
  // Saving first clears what the fixture left pending, so the pending change seen below comes from
  // RecordAppearance.
  device.store.Save();
  SeasonalEvent::RecordAppearance(K::Valentine, 0);
  EXPECT_TRUE(device.store.HasPendingChanges());
  data().worlds->set(1, std::make_shared<GameData_World>());
  SeasonalEvent::RecordAppearance(K::Halloween, 1);
  // The second appearance has overwritten world 0 with world 1, which moves the row of the earlier
  // event too.
  EXPECT_EQ(SeasonalEvent::appearedInWorld(), 1);
  // Both plants are listed in world 1, neither in world 0.
  EXPECT_TRUE(ListedIn(PlantType::SweetheartHoya, 1));
  EXPECT_TRUE(ListedIn(PlantType::JackBeLittle, 1));
  EXPECT_FALSE(ListedIn(PlantType::SweetheartHoya, 0));
}

TEST_F(SeasonalEventTest, TheGrantIsASeedToPlaceInTheWorldPlayed) {
  SeasonalEvent::RecordAppearance(K::Christmas, 0);
  const auto record = SeasonalEvent::Grant(K::Christmas, data(), 0);
  ASSERT_TRUE(record);
  const PlantInfo* own = PlantInfoManager::GetPlantInfo(PlantType::ChristmasTree, 0);
  // The plant has a special entry as well as one in the world's table, so comparing pointers shows
  // which of the two the grant used.
  EXPECT_NE(own, PlantInfoManager::GetSpecialPlantInfo(PlantType::ChristmasTree)) << "the world's own entry";
  EXPECT_EQ(record->info, own);
  EXPECT_EQ(record->index, own->index);
  EXPECT_EQ(record->level, 0);
  EXPECT_FALSE(record->planted);
  EXPECT_EQ(record->floor, 0);
  EXPECT_EQ(record->place, 0);
  // Records are grouped by the plant's index; a size of one shows that the grant added a single
  // seed.
  EXPECT_EQ(world().plants->get(own->index)->value().size(), 1u);
  EXPECT_TRUE(ListedIn(PlantType::ChristmasTree, 0));
}

TEST_F(SeasonalEventTest, AnAcceptedPlantStaysListedInItsWorldAfterAnotherEventMovesTheKey) {
  data().worlds->set(1, std::make_shared<GameData_World>());
  SeasonalEvent::RecordAppearance(K::Valentine, 0);
  SeasonalEvent::Grant(K::Valentine, data(), 0);
  SeasonalEvent::RecordAppearance(K::Halloween, 1);
  EXPECT_TRUE(ListedIn(PlantType::SweetheartHoya, 0)) << "world 0 holds its record, so the row stays";
  // World 1 holds no record of this plant; the row comes from the Valentine flag, still set,
  // together with the shared key that now names world 1.
  EXPECT_TRUE(ListedIn(PlantType::SweetheartHoya, 1));
  EXPECT_FALSE(ListedIn(PlantType::JackBeLittle, 0));
}

TEST_F(SeasonalEventTest, NoGrantIntoAWorldNotOwned) { EXPECT_FALSE(SeasonalEvent::Grant(K::Valentine, data(), 2)); }

}  // namespace
}  // namespace verdelle
