// The time-jump screen: it pays after 2.8 s at the rates of that moment,
// each jump its own length when two overlap, and a jump still playing at
// quit (like an item still offered) is in the save that quit writes.
#include "economy/scene/TimeJumpScreen.h"

#include <gtest/gtest.h>

#include "core/GameDataLoader.h"
#include "core/SaveDocument.h"
#include "economy/TimeJumpSeams.h"
#include "menus/scene/BoostersSceneFixture.h"

namespace verdelle {
namespace {

class TimeJumpScreenTest : public BoostersSceneTest {
 protected:
  TimeJumpScreenTest() {
    // A world making 100 a second: an away rate of 10 at offline level 1.
    auto p = std::make_shared<PlantData>();
    p->index = 0;
    p->value = 100;
    world().AddPlantData(p);
  }
  static TimeJumpScreen& screen() { return *TimeJumpScreen::Instance(); }
  // The balance in the document the store holds now.
  double SavedBubbles() {
    const auto stored = H().StoreContents();
    const auto it = stored.find(GameDataLoader::kDocumentKey);
    if (it == stored.end()) return -1;
    auto r = SaveDocument::Read(std::get<std::string>(it->second), nullptr);
    return r.data ? r.data->Island(0)->bubbles : -1;
  }
};

TEST_F(TimeJumpScreenTest, PaysAtTheEndAtTheRatesOfThatMoment) {
  TimeJumpSeams::show(InventoryItemType::TimeJump1h);
  H().Step();
  EXPECT_TRUE(H().IsShown("TimeJumpScreen"));
  EXPECT_EQ(H().Label("TimeJumpScreen.Label"), "+1 小时");
  const double before = island().bubbles;
  H().StepSeconds(2.0);
  EXPECT_EQ(island().bubbles, before) << "nothing before the end";
  // A x4 run starts while it plays: the jump is worth 3600 x 10 x 8.
  data().multi_4_expiration = H().device.clock.UtcNow() + TimeSpan::FromHours(1);
  H().StepSeconds(0.9);
  EXPECT_FALSE(H().IsShown("TimeJumpScreen"));
  EXPECT_EQ(island().bubbles - before, 3600 * 10 * 8);
}

TEST_F(TimeJumpScreenTest, TwoJumpsEachPayTheirLength) {
  const double before = island().bubbles;
  TimeJumpSeams::show(InventoryItemType::TimeJump8h);
  H().StepSeconds(1.0);
  TimeJumpSeams::show(InventoryItemType::TimeJump1h);
  H().StepSeconds(2.0);
  EXPECT_EQ(island().bubbles - before, 28800 * 10 * 2);
  EXPECT_TRUE(H().IsShown("TimeJumpScreen")) << "the second still plays";
  H().StepSeconds(1.0);
  EXPECT_EQ(island().bubbles - before, (28800 + 3600) * 10 * 2);
  EXPECT_FALSE(H().IsShown("TimeJumpScreen"));
}

TEST_F(TimeJumpScreenTest, AJumpPlayingAtQuitIsPaidBeforeTheSave) {
  TimeJumpSeams::show(InventoryItemType::TimeJump3d);
  H().StepSeconds(1.0);
  const double before = island().bubbles;
  H().game().lifecycle().Quit();
  EXPECT_NEAR(SavedBubbles(), before + 259200 * 10 * 2, 1e-6);
}

TEST_F(TimeJumpScreenTest, AnItemStillOfferedAtQuitIsKept) {
  NowLaterPopup::Offer(
      std::make_shared<GameData_InventoryItem>(GameData_InventoryItem{InventoryItemType::Multiplier4_7d}));
  H().StepSeconds(0.5);
  ASSERT_TRUE(NowLaterPopup::Instance()->IsOpen());
  Restart();
  ASSERT_TRUE(data().inventoryItems.has_value());
  ASSERT_EQ(data().inventoryItems->size(), 1u);
  EXPECT_EQ(data().inventoryItems->back()->type, InventoryItemType::Multiplier4_7d);
}

}  // namespace
}  // namespace verdelle
