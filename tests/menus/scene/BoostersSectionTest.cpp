// The boosters section on screen: a use and a use while cooling down, the
// reload with and without a ready video, upgrades, the effects' looks, and
// the inventory strip of the layout for the shop's players.
#include <gtest/gtest.h>

#include "core/StringExtension.h"
#include "core/Timer.h"
#include "economy/Earnings.h"
#include "menus/scene/BoosterButton.h"
#include "menus/scene/BoosterEffects.h"
#include "menus/scene/BoosterIcons.h"
#include "menus/scene/BoostersSceneFixture.h"
#include "menus/scene/Inventory.h"
#include "menus/scene/InventoryButton.h"
#include "platform/qt/art/ArtItem.h"

namespace verdelle {
namespace {

// Drives the section the way a player does, tapping named items and stepping the game's time, then
// compares labels, visibility and haptics with the saved booster and inventory data. Display
// changes often need a step after the data changes, whereas a use or an upgrade takes effect
// during the tap itself. Tests that need stored items, a level or the guide flag set them before
// opening the section. Fades and cooldowns are covered by stepping a little past their end.
class BoostersSectionTest : public BoostersSceneTest {
 protected:
  // Puts an item straight into the save without a purchase, creating the list if there is none
  // yet. Equal types become separate entries, which the strip later groups.
  void Store(InventoryItemType t) {
    if (!data().inventoryItems) data().inventoryItems.emplace();
    data().inventoryItems->push_back(std::make_shared<GameData_InventoryItem>(GameData_InventoryItem{t}));
  }
};

TEST_F(BoostersSectionTest, AUseThenAUseWhileCoolingDown) {
  OpenBoosters();
  EXPECT_EQ(H().Label(Activator("Fertilizer") + ".Label"), "已准备");
  ASSERT_TRUE(H().Tap(Activator("Fertilizer") + ".Button"));
  EXPECT_EQ(haptics.played, std::vector<HapticPattern>{HapticPattern::LightImpact});
  EXPECT_EQ(island().boosterProduction, 3.0);
  // No time has passed since the tap, so the full 310 seconds show. After a single frame the label
  // already reads 00:05:09, because part seconds are cut off.
  EXPECT_EQ(H().Label(Activator("Fertilizer") + ".Label"), "00:05:10");
  H().Step();
  EXPECT_EQ(H().Label(Activator("Fertilizer") + ".Label"), "00:05:09");
  EXPECT_TRUE(H().IsShown(Activator("Fertilizer") + ".Progress"));
  EXPECT_TRUE(H().IsShown("BoosterEffects.FertilizerFog"));
  EXPECT_TRUE(H().IsShown("BoosterIcons.Fertilizer"));
  // The time of use is kept to prove that the second tap does not restart the effect or the
  // cooldown. The label agrees: a little over two seconds after the use it reads 00:05:07.
  const DateTime stamped = Booster(BoosterType::Fertilizer).activated;
  H().StepSeconds(2);
  ASSERT_TRUE(H().Tap(Activator("Fertilizer") + ".Button"));
  H().Step();
  EXPECT_EQ(haptics.played.size(), 1u) << "no haptic while cooling down";
  EXPECT_EQ(Booster(BoosterType::Fertilizer).activated, stamped);
  EXPECT_EQ(H().Label(Activator("Fertilizer") + ".Label"), "00:05:07");
  // The effect ends after its ten seconds; the cooldown goes on.
  H().StepSeconds(8.6);
  EXPECT_EQ(island().boosterProduction, 1.0);
  EXPECT_FALSE(H().IsShown("BoosterIcons.Fertilizer"));
  EXPECT_TRUE(Booster(BoosterType::Fertilizer).timer->isActive);
}

TEST_F(BoostersSectionTest, AResumedEffectsIconStartsAtWhatIsLeft) {
  // The arguments are the full length and what is left of it, so the ring starts at 6 / 10 = 0.6.
  // Equal values, as in the watering call below, mean a fresh start.
  BoosterEffects::Instance()->ActivateFertilizer(10, 6);
  EXPECT_FLOAT_EQ(BoosterIcons::Instance()->fertilizer->fill(), 0.6f);
  // Resumed, the fog is there at once; fresh, it fades in over half a second.
  H().StepSeconds(0.05);
  EXPECT_DOUBLE_EQ(BoosterEffects::Instance()->fertilizerFog->opacity(), BoosterEffects::kFogOpacity);
  BoosterEffects::Instance()->ActivateWatering(5, 5);
  H().StepSeconds(0.05);
  // Only a tenth of the half-second fade-in has passed, so the fog is still almost invisible.
  EXPECT_LT(BoosterEffects::Instance()->wateringFog->opacity(), 0.1);
  // Together with the two short steps this makes 6.1 seconds, just past the six the fertilizer had
  // left.
  H().StepSeconds(6.0);
  EXPECT_FALSE(H().IsShown("BoosterIcons.Fertilizer"));
  H().StepSeconds(0.6);  // the fog fades out over half a second
  EXPECT_FALSE(H().IsShown("BoosterEffects.FertilizerFog"));
}

TEST_F(BoostersSectionTest, TheRepellantPaysAtOnce) {
  OpenBoosters();
  // The payment is measured as a difference, so the starting balance does not matter, and it is
  // read with no step after the tap.
  const double before = island().bubbles;
  ASSERT_TRUE(H().Tap(Activator("Repellant") + ".Button"));
  EXPECT_EQ(island().bubbles - before, 500 * 2);
  EXPECT_EQ(Played(SoundClip::repellant), 1);
}

TEST_F(BoostersSectionTest, TheReloadShowsOnlyWithAReadyVideoAndEndsEveryCooldown) {
  SetAds(AdReadiness::Mode::Never);
  OpenBoosters();
  // The section decides whether to show the reload during a step, so each change of ad readiness
  // is followed by one before the check.
  H().Step();
  EXPECT_FALSE(H().IsShown(Activator("Reload")));
  SetAds(AdReadiness::Mode::Always);
  H().Step();
  ASSERT_TRUE(H().IsShown(Activator("Reload")));
  EXPECT_EQ(H().Label(Activator("Reload") + ".Label"), "刷新道具");
  // All three cooldowns have to be running, otherwise the reload could pass by ending just one.
  for (const char* b : {"Fertilizer", "Watering", "Repellant"}) ASSERT_TRUE(H().Tap(Activator(b) + ".Button"));
  H().Step();
  for (auto t : {BoosterType::Fertilizer, BoosterType::Watering, BoosterType::Repellant})
    ASSERT_TRUE(Booster(t).timer->isActive);
  // A video closed early ends nothing.
  ASSERT_TRUE(H().Tap(Activator("Reload") + ".Button"));
  // Closes at 0.3 seconds of a one-second video, so no reward is earned and the cooldowns go on.
  // The reload stays available for a second try.
  CloseVideoEarly();
  EXPECT_TRUE(Booster(BoosterType::Watering).timer->isActive);
  ASSERT_TRUE(H().Tap(Activator("Reload") + ".Button"));
  WatchVideo();
  for (auto t : {BoosterType::Fertilizer, BoosterType::Watering, BoosterType::Repellant})
    EXPECT_FALSE(Booster(t).timer->isActive);
  for (const char* b : {"Fertilizer", "Watering", "Repellant"})
    EXPECT_EQ(H().Label(Activator(b) + ".Label"), "已准备") << b;
}

TEST_F(BoostersSectionTest, ACooldownEndingRaisesTheTabBadge) {
  OpenBoosters();
  ASSERT_TRUE(H().Tap(Activator("Repellant") + ".Button"));
  H().Step();
  ASSERT_TRUE(H().Tap("List.Close"));
  // The panel is closed first, so the cooldown runs out while the section is out of sight. 181
  // seconds is enough to outlast it, and the label is still brought up to date.
  H().StepSeconds(181);
  EXPECT_EQ(H().Label(Activator("Repellant") + ".Label"), "已准备");
  EXPECT_TRUE(list().boosters->BadgeVisible());
}

TEST_F(BoostersSectionTest, UpgradesWithAndWithoutOxygenAndTheFreeLevel) {
  OpenBoosters();
  // Scrolls to the end so that the upgrade rows can be reached by a tap.
  boosters().scrollRect->SetOffset(boosters().scrollRect->maxOffset());
  H().Step();
  const QString row = "Boosters.Upgrade.Watering";
  // One short of the price of 750. The tap still goes through, but it brings up a tip and changes
  // neither the level nor the oxygen.
  island().bubbles = 749;
  H().Step();
  ASSERT_TRUE(H().Tap(row + ".Button"));
  H().StepSeconds(0.5);
  EXPECT_EQ(Tip(), "氧气不足");
  EXPECT_EQ(Booster(BoosterType::Watering).level, 1);
  EXPECT_EQ(island().bubbles, 749);
  // Clears the tip at once so that it is not still up when the next purchase is tried.
  TipPopup::Instance()->HideImmediately();
  island().bubbles = 750;
  H().Step();
  ASSERT_TRUE(H().Tap(row + ".Button"));
  EXPECT_EQ(Booster(BoosterType::Watering).level, 2);
  EXPECT_EQ(island().bubbles, 0);
  EXPECT_EQ(H().Label(row + ".Level"), "等级 2");
  EXPECT_EQ(H().Label(row + ".Description"), "10点击/秒 持续6秒");
  EXPECT_EQ(H().Label(row + ".Price"), "升级\n<sprite=0> 4392");
  // A free upgrade replaces the price of 4392. With no oxygen left the tap still raises the level
  // from 2 to 3, and it uses up the flag, so the following level has to be paid for again.
  Booster(BoosterType::Watering).freeUpgrade = true;
  H().Step();
  EXPECT_EQ(H().Label(row + ".Price"), "免费升级");
  ASSERT_TRUE(H().Tap(row + ".Button"));
  EXPECT_EQ(Booster(BoosterType::Watering).level, 3);
  EXPECT_FALSE(Booster(BoosterType::Watering).freeUpgrade);
  EXPECT_EQ(island().bubbles, 0);
}

TEST_F(BoostersSectionTest, TheStripOfTheShopLayout) {
  // Level 5 is what brings up the shop layout; the last test stays below it and gets no strip.
  data().level = 5;
  Store(InventoryItemType::Multiplier2_1h);
  Store(InventoryItemType::TimeJump8h);
  Store(InventoryItemType::Multiplier2_1h);
  Store(InventoryItemType::Multiplier2_1h);
  OpenBoosters();
  H().Step();
  EXPECT_TRUE(H().IsShown("List.Boosters.SectionNew"));
  EXPECT_EQ(H().Label("Boosters.TitlePremium"), "Premium boosters");
  EXPECT_EQ(H().Label("Boosters.TitleBasic"), "Basic boosters");
  ASSERT_EQ(boosters().inventory->buttons.size(), 3u);
  EXPECT_TRUE(H().IsShown("Inventory.Button3"));
  // Equal items share one button and the badge counts them. Three multipliers show 3, while the
  // single time jump has no badge.
  EXPECT_EQ(H().Label("Inventory.Button3.Badge"), "3");
  EXPECT_TRUE(H().IsShown("Inventory.Button3.Badge"));
  EXPECT_FALSE(H().IsShown("Inventory.Button1.Badge"));
  EXPECT_TRUE(H().IsShown("Inventory.Shop"));
  EXPECT_FALSE(H().IsShown("Inventory.Empty"));
  // Checks the order from left to right: the multiplier, the time jump, then the shop.
  EXPECT_LT(H().Find("Inventory.Button3")->x(), H().Find("Inventory.Button1")->x());
  EXPECT_LT(H().Find("Inventory.Button1")->x(), H().Find("Inventory.Shop")->x());
  // Using the multiplier kind takes one of the three and runs it.
  ASSERT_TRUE(H().Tap("Inventory.Button3"));
  H().Step();
  EXPECT_EQ(data().inventoryItems->size(), 3u);
  // The item's factor of 2 multiplies a base of 2, giving 4.
  EXPECT_EQ(Earnings::GetMultiplier(data()), 4);
  EXPECT_EQ(H().Label("Inventory.Button3.Badge"), "2");
  // The time jump plays its screen and leaves the strip.
  ASSERT_TRUE(H().Tap("Inventory.Button1"));
  H().Step();
  EXPECT_TRUE(H().IsShown("TimeJumpScreen"));
  // That was the last item of its kind, so the button is removed from the scene and not merely
  // hidden.
  EXPECT_EQ(H().Find("Inventory.Button1"), nullptr);
}

TEST_F(BoostersSectionTest, TheEmptyBannerWithTheGuideOn) {
  data().level = 5;
  // Set before opening, because with the guide on an empty inventory shows the banner and no shop
  // button is created.
  config().FTUE_Enable = true;
  OpenBoosters();
  H().Step();
  EXPECT_TRUE(H().IsShown("Inventory.Empty"));
  EXPECT_EQ(H().Find("Inventory.Shop"), nullptr);
  // Outside the boosters tutorial the titles read as the guided game has them.
  EXPECT_EQ(H().Label("Boosters.TitlePremium"), "Inventory");
  EXPECT_EQ(H().Label("Boosters.TitleBasic"), "Free boosters");
  config().FTUE_Enable = false;
  // The flag changed while the section was open. Going to the plants and back opens the section
  // again, and only then are the banner and the shop button checked.
  ASSERT_TRUE(H().Tap("List.Plants.Button"));
  ASSERT_TRUE(H().Tap("List.Boosters.Button"));
  H().Step();
  EXPECT_FALSE(H().IsShown("Inventory.Empty"));
  EXPECT_TRUE(H().IsShown("Inventory.Shop"));
}

// Owning an item is not enough to bring up the strip when the level is too low, and the ordinary
// boosters remain usable.
TEST_F(BoostersSectionTest, BelowTheShopLevelNoStrip) {
  Store(InventoryItemType::Multiplier2_1h);
  OpenBoosters();
  EXPECT_FALSE(H().IsShown("List.Boosters.SectionNew"));
  EXPECT_TRUE(H().IsShown(Activator("Fertilizer")));
}

}  // namespace
}  // namespace verdelle
