// The use-now-or-later popup: titles and icons per item, what each choice
// does with the item, and that a bought item is never lost.
#include "events/scene/NowLaterPopup.h"

#include <gtest/gtest.h>

#include "core/Main.h"
#include "economy/TimeJumpSeams.h"
#include "economy/scene/TimeJumpScreen.h"
#include "events/TutorialSeams.h"
#include "events/scene/TipPopup.h"
#include "support/qt/GameHarness.h"

namespace verdelle {
namespace {

// Takes the popup through each way an item can leave it: used now, kept for later, backed out of,
// or pushed aside by another popup. A test hands a fresh item to Show, makes the choice by a tap
// or a direct call, and then reads the result from the shared Main::data: the inventory, the
// multiplier times and the tutorial flag. Seams bound in a test record what would go to the
// time-jump screen or the tutorial. Items are shared pointers, so a test can tell whether the very
// same item was stored.
std::shared_ptr<GameData_InventoryItem> Item(InventoryItemType type) {
  auto item = std::make_shared<GameData_InventoryItem>();
  item->type = type;
  return item;
}

class NowLaterPopupTest : public ::testing::Test {
 protected:
  NowLaterPopupTest() { h.Step(3); }
  size_t Stored() const { return Main::data->inventoryItems->size(); }
  // Declared before the popup reference, since members are initialised in this order and the popup
  // instance comes with the harness's scene.
  GameHarness h;
  NowLaterPopup& popup = *NowLaterPopup::Instance();
};

TEST_F(NowLaterPopupTest, TitleAndIconFollowTheItemType) {
  struct Case {
    InventoryItemType type;
    const char* title;
    int icon;
  };
  using T = InventoryItemType;
  // Icons 0 to 5 belong to the multipliers and 6 to 8 to the time jumps. The last row matters
  // beyond the loop: its title and icon are what the popup must still show afterwards.
  const Case cases[] = {
      {T::TimeJump1h, "1小时时间穿梭!", 6},
      {T::TimeJump8h, "8小时时间穿梭!", 7},
      {T::TimeJump3d, "3天时间穿梭!", 8},
      {T::Multiplier2_1h, "<sprite=0><b><color=#00CE9D>x2</color></b> 效果持续1时!", 0},
      {T::Multiplier2_12h, "<sprite=0><b><color=#00CE9D>x2</color></b> 效果持续12时!", 1},
      {T::Multiplier4_7d, "<sprite=0><b><color=#00CE9D>x4</color></b> 效果持续7天!", 2},
      {T::Multiplier10_1h, "<sprite=0><b><color=#00CE9D>x10</color></b> 效果持续1时!", 3},
      {T::Multiplier10_12h, "<sprite=0><b><color=#00CE9D>x10</color></b> 效果持续12时!", 4},
      {T::Multiplier50_1h, "<sprite=0><b><color=#00CE9D>x50</color></b> 效果持续1时!", 5},
  };
  for (const Case& c : cases) {
    popup.Show(Item(c.type));
    EXPECT_EQ(popup.title(), QString::fromUtf8(c.title));
    EXPECT_EQ(popup.iconIndex(), c.icon) << c.title;
    // Spends the item, so the next round does not begin with one still waiting for a choice.
    popup.UseNow();
  }
  // Another type leaves both as they were.
  popup.Show(Item(InventoryItemType::Shop));
  EXPECT_EQ(popup.title(), QString::fromUtf8(cases[8].title));
  EXPECT_EQ(popup.iconIndex(), 5);
}

TEST_F(NowLaterPopupTest, UsingAMultiplierNowStartsItAndStoresNothing) {
  int usedNow = 0;
  Subscription s = NowLaterPopup::OnUsedNow.Subscribe([&] { ++usedNow; });
  popup.Show(Item(InventoryItemType::Multiplier4_7d));
  h.StepSeconds(0.6);
  ASSERT_TRUE(h.Tap("NowLaterPopup.UseNow"));
  EXPECT_EQ(Main::data->multi_4_expiration, Main::data->multi_4_activation + TimeSpan::FromDays(7));
  // The check above would also pass with an activation that was never set, as only the difference
  // of seven days counts there. Comparing with the device clock shows that the multiplier really
  // runs now.
  EXPECT_GT(Main::data->multi_4_expiration, h.device.clock.UtcNow());
  EXPECT_EQ(Stored(), 0u);
  EXPECT_TRUE(Main::data->tutorialShopItemUseNow);
  EXPECT_EQ(usedNow, 1);
  EXPECT_FALSE(popup.IsOpen());
}

TEST_F(NowLaterPopupTest, UsingATimeJumpNowOpensTheTimeJumpScreen) {
  std::vector<InventoryItemType> shown;
  delete TimeJumpScreen::Instance();  // a fake takes the time-jump screen's place
  SeamBinding screen = TimeJumpSeams::show.Bind([&](InventoryItemType t) { shown.push_back(t); });
  popup.Show(Item(InventoryItemType::TimeJump8h));
  popup.UseNow();
  // Compares the whole list, so a second opening or a wrong type would fail as well.
  EXPECT_EQ(shown, std::vector<InventoryItemType>{InventoryItemType::TimeJump8h});
  EXPECT_EQ(Stored(), 0u);
}

TEST_F(NowLaterPopupTest, LaterStoresTheItemAndMovesTheTutorialOn) {
  std::vector<TutorialStep> steps;
  SeamBinding tutorial = TutorialSeams::activate.Bind([&](TutorialStep s) { steps.push_back(s); });
  const auto item = Item(InventoryItemType::Multiplier2_1h);
  popup.Show(item);
  h.StepSeconds(0.6);
  ASSERT_TRUE(h.Tap("NowLaterPopup.UseLater"));
  ASSERT_EQ(Stored(), 1u);
  // Comparing shared pointers checks identity: the stored item is the one that was shown, not a
  // copy.
  EXPECT_EQ(Main::data->inventoryItems->front(), item);
  EXPECT_EQ(steps, std::vector<TutorialStep>{TutorialStep::ShowShopTab2});
  // A default DateTime means the multiplier was never started.
  EXPECT_EQ(Main::data->multi_2_expiration, DateTime());
}

TEST_F(NowLaterPopupTest, BackingOutOrBeingReplacedKeepsTheItem) {
  popup.Show(Item(InventoryItemType::TimeJump1h));
  // Back is pressed earlier than the 0.6 s the tapping tests wait, and the item must be kept even
  // so.
  h.StepSeconds(0.3);
  h.PressBack();
  h.Step(2);
  h.ReleaseBack();
  EXPECT_FALSE(popup.IsOpen());
  EXPECT_EQ(Stored(), 1u);
  popup.Show(Item(InventoryItemType::TimeJump3d));
  // Opens another popup, which closes this one without a choice; that has to store the item just
  // like backing out.
  TipPopup::NeedCrystal();
  EXPECT_FALSE(popup.IsOpen());
  EXPECT_EQ(Stored(), 2u);
  // Choosing afterwards does not store it a second time.
  popup.Show(Item(InventoryItemType::Multiplier2_1h));
  popup.UseLater();
  // The item went into the inventory with UseLater, so hiding must not store it again: 2 + 1 = 3,
  // not 4.
  popup.HideImmediately();
  EXPECT_EQ(Stored(), 3u);
}

TEST_F(NowLaterPopupTest, TheTutorialHandShowsOnlyOnItsStepBeforeTheFirstUse) {
  SeamBinding step =
      TutorialSeams::isOnStep.Bind([](TutorialStep s) { return s == TutorialStep::ClickedOnShopButton; });
  popup.Show(Item(InventoryItemType::Multiplier2_1h));
  EXPECT_TRUE(popup.tutorialButtonShown());
  // Sets tutorialShopItemUseNow. The step still matches at the next Show, so only this flag can
  // hide the hand.
  popup.UseNow();
  popup.Show(Item(InventoryItemType::Multiplier2_1h));
  EXPECT_FALSE(popup.tutorialButtonShown());
  step.Reset();
  // Clears the flag again, so that this time the missing hand comes from the step alone, whose
  // binding has just been released.
  Main::data->tutorialShopItemUseNow = false;
  popup.Show(Item(InventoryItemType::Multiplier2_1h));
  EXPECT_FALSE(popup.tutorialButtonShown());
}

}  // namespace
}  // namespace verdelle
