// The inventory strip: grouping by kind in store order, positions, badges,
// the shop entry or the empty banner, entries it leaves alone, and use.
#include "menus/InventoryStrip.h"

#include <gtest/gtest.h>

#include "support/NewGameFixture.h"

namespace verdelle {
namespace {

using T = InventoryItemType;

// Fills the game's inventory, builds the strip from it and spends items through the strip's
// buttons. Build groups the stored items into one button per kind and lays them out from left to
// right. The result is a snapshot: Use changes the inventory and the multiplier times but leaves
// the strip as it was, so a caller has to build again to see the new state.
class InventoryStripTest : public NewGameFixture {
 protected:
  // The inventory list is optional and is created with the first item. The shared pointer is
  // returned so that tests can check which item was spent, not just its kind.
  std::shared_ptr<GameData_InventoryItem> Store(T type) {
    auto item = std::make_shared<GameData_InventoryItem>(GameData_InventoryItem{type});
    if (!data().inventoryItems) data().inventoryItems.emplace();
    data().inventoryItems->push_back(item);
    return item;
  }
};

TEST_F(InventoryStripTest, ThreeMultipliersAndAJump) {
  Store(T::Multiplier2_1h);
  Store(T::TimeJump8h);
  Store(T::Multiplier2_1h);
  Store(T::Multiplier2_1h);
  // With at least one button the guide switch makes no difference.
  for (bool ftue : {false, true}) {
    const InventoryStrip s = InventoryStrip::Build(data(), ftue);
    ASSERT_EQ(s.buttons.size(), 2u);
    EXPECT_EQ(s.buttons[0].type, T::Multiplier2_1h);
    EXPECT_EQ(s.buttons[0].items.size(), 3u);
    EXPECT_TRUE(s.buttons[0].badgeShown());
    EXPECT_EQ(s.buttons[0].x, 5.5f);
    EXPECT_EQ(s.buttons[1].type, T::TimeJump8h);
    EXPECT_FALSE(s.buttons[1].badgeShown());
    // Each entry takes 76 after a margin of 5.5: the buttons stand at 5.5 and 81.5, the shop entry
    // at 157.5, and the strip is 233.5 wide. The badge appears from two items of a kind on.
    EXPECT_EQ(s.buttons[1].x, 5.5f + 76);
    EXPECT_TRUE(s.shopEntry);
    EXPECT_EQ(s.shopX, 5.5f + 2 * 76);
    EXPECT_FALSE(s.emptyBanner);
    EXPECT_EQ(s.width, 5.5f + 3 * 76);
    EXPECT_EQ(s.height, 85);
  }
}

TEST_F(InventoryStripTest, EmptyBannerOnlyWithTheGuideOn) {
  const struct {
    // Banner and shop entry exclude each other here. Either one takes a single slot, so the width
    // is 81.5 both times, and shopX stays 0 when there is no shop entry.
    bool ftue, banner, shop;
    float width;
  } cases[] = {{true, true, false, 5.5f + 76}, {false, false, true, 5.5f + 76}};
  for (const auto& c : cases) {
    const InventoryStrip s = InventoryStrip::Build(data(), c.ftue);
    EXPECT_TRUE(s.buttons.empty());
    EXPECT_EQ(s.emptyBanner, c.banner);
    EXPECT_EQ(s.shopEntry, c.shop);
    EXPECT_EQ(s.shopX, c.shop ? 5.5f : 0.0f);
    EXPECT_EQ(s.width, c.width);
  }
}

TEST_F(InventoryStripTest, NullShopAndUnknownEntriesGetNoButtonAndStay) {
  data().inventoryItems.emplace();
  data().inventoryItems->push_back(nullptr);
  Store(T::Shop);
  Store(static_cast<T>(42));
  Store(static_cast<T>(-1));
  const InventoryStrip empty = InventoryStrip::Build(data(), true);
  // The list holds four entries, but none of them gives a button, so the strip counts as empty and
  // shows the banner.
  EXPECT_TRUE(empty.buttons.empty());
  EXPECT_TRUE(empty.emptyBanner);
  auto jump = Store(T::TimeJump1h);
  const InventoryStrip s = InventoryStrip::Build(data(), true);
  ASSERT_EQ(s.buttons.size(), 1u);
  EXPECT_EQ(InventoryStrip::Use(data(), s.buttons[0]), InventoryStrip::Used::TimeJump);
  // Five entries less the jump: the four without a button keep their places and order.
  ASSERT_EQ(data().inventoryItems->size(), 4u);
  EXPECT_EQ((*data().inventoryItems)[0], nullptr);
  EXPECT_EQ((*data().inventoryItems)[1]->type, T::Shop);
  EXPECT_EQ(static_cast<int>((*data().inventoryItems)[2]->type), 42);
  EXPECT_EQ(static_cast<int>((*data().inventoryItems)[3]->type), -1);
}

TEST_F(InventoryStripTest, UseTakesTheMostRecentlyStoredOfItsKind) {
  auto first = Store(T::Multiplier2_1h);
  auto jump = Store(T::TimeJump3d);
  auto second = Store(T::Multiplier2_1h);
  auto other = Store(T::Multiplier10_1h);
  const InventoryStrip s = InventoryStrip::Build(data(), false);
  // The button holds first and second; the later one is spent. On the second press the button
  // still ends with that spent item, and Use does nothing instead of falling back to first.
  EXPECT_EQ(InventoryStrip::Use(data(), s.buttons[0]), InventoryStrip::Used::Multiplier);
  EXPECT_EQ(*data().inventoryItems, (std::vector<std::shared_ptr<GameData_InventoryItem>>{first, jump, other}));
  EXPECT_EQ(data().multi_2_expiration, device.clock.UtcNow() + TimeSpan::FromHours(1));
  // The same button again (the strip not rebuilt yet): that item is gone, nothing happens.
  EXPECT_EQ(InventoryStrip::Use(data(), s.buttons[0]), InventoryStrip::Used::Nothing);
  EXPECT_EQ(data().multi_2_expiration, device.clock.UtcNow() + TimeSpan::FromHours(1));
  // A time jump leaves the list without touching the multipliers.
  EXPECT_EQ(InventoryStrip::Use(data(), InventoryStrip::Build(data(), false).buttons[1]),
            InventoryStrip::Used::TimeJump);
  EXPECT_EQ(*data().inventoryItems, (std::vector<std::shared_ptr<GameData_InventoryItem>>{first, other}));
}

TEST_F(InventoryStripTest, UsingAKindExtendsARunningFactorOrStartsAfresh) {
  const DateTime now = device.clock.UtcNow();
  // The old run is over, so its end must not be extended: one hour added to it would give just
  // now. The new run starts now and lasts one hour.
  data().multi_2_activation = now - TimeSpan::FromHours(13);
  data().multi_2_expiration = now - TimeSpan::FromHours(1);  // a 12-hour run that ended
  Store(T::Multiplier2_1h);
  InventoryStrip::Use(data(), InventoryStrip::Build(data(), false).buttons[0]);
  EXPECT_EQ(data().multi_2_activation, now);
  EXPECT_EQ(data().multi_2_expiration, now + TimeSpan::FromHours(1));
  Store(T::Multiplier2_12h);
  InventoryStrip::Use(data(), InventoryStrip::Build(data(), false).buttons[0]);
  EXPECT_EQ(data().multi_2_activation, now);
  // The 1-hour run is still active, so the 12 hours are added to its end: 1 + 12 = 13.
  EXPECT_EQ(data().multi_2_expiration, now + TimeSpan::FromHours(13));
}

}  // namespace
}  // namespace verdelle
