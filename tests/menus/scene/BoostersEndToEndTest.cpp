// Boosters, the shop and the inventory through a restart: an effect and a
// cooldown running at quit go on after it, a bought item kept for later is
// used from the strip after it, and a multiplier run and the daily counters
// of the free offers are still there.
#include <gtest/gtest.h>

#include "core/Timer.h"
#include "economy/Boosters.h"
#include "economy/Earnings.h"
#include "menus/scene/BoosterEffects.h"
#include "menus/scene/BoosterIcons.h"
#include "menus/scene/BoostersSceneFixture.h"

namespace verdelle {
namespace {

class BoostersEndToEndTest : public BoostersSceneTest {};

TEST_F(BoostersEndToEndTest, AnEffectAndACooldownGoOnAfterARestart) {
  OpenBoosters();
  ASSERT_TRUE(H().Tap(Activator("Fertilizer") + ".Button"));
  H().StepSeconds(4.0);
  Restart();
  // Four seconds into ten: the factor, its fog and its icon for six more.
  EXPECT_EQ(island().boosterProduction, 3.0);
  H().Step();
  EXPECT_TRUE(H().IsShown("BoosterEffects.FertilizerFog"));
  ASSERT_TRUE(H().IsShown("BoosterIcons.Fertilizer"));
  // Its ring began at 0.6 and empties with the effect.
  const GameData_Booster& f = Booster(BoosterType::Fertilizer);
  EXPECT_NEAR(BoosterIcons::Instance()->fertilizer->fill(), (f.value - Boosters::GetTimeLeft(f)) / f.value, 0.005);
  H().StepSeconds(5.8);
  EXPECT_EQ(island().boosterProduction, 3.0);
  H().StepSeconds(0.4);
  EXPECT_EQ(island().boosterProduction, 1.0);
  H().StepSeconds(0.6);
  EXPECT_FALSE(H().IsShown("BoosterIcons.Fertilizer"));
  // The cooldown kept its end: 310 s from the use.
  ASSERT_TRUE(Booster(BoosterType::Fertilizer).timer->isActive);
  EXPECT_NEAR(Booster(BoosterType::Fertilizer).timer->GetTimeLeft().TotalSeconds(), 310 - Boosters::GetTimeLeft(f),
              0.05);
  OpenBoosters();
  EXPECT_TRUE(H().Label(Activator("Fertilizer") + ".Label").startsWith(QStringLiteral("00:04:5")));
  // A restart after the cooldown: ready again.
  Restart(TimeSpan::FromMinutes(6));
  OpenBoosters();
  EXPECT_EQ(H().Label(Activator("Fertilizer") + ".Label"), "已准备");
  EXPECT_EQ(island().boosterProduction, 1.0);
}

TEST_F(BoostersEndToEndTest, AWateringResumesItsTaps) {
  OpenBoosters();
  ASSERT_TRUE(H().Tap(Activator("Watering") + ".Button"));
  H().StepSeconds(2.35);
  Restart();
  H().Step();
  EXPECT_TRUE(H().IsShown("BoosterEffects.WateringFog"));
  EXPECT_TRUE(H().IsShown("BoosterIcons.Watering"));
  const GameData_Booster& w = Booster(BoosterType::Watering);
  EXPECT_NEAR(BoosterIcons::Instance()->watering->fill(), (w.value - Boosters::GetTimeLeft(w)) / w.value, 0.005);
  EXPECT_GT(Boosters::GetTimeLeft(w), 2.35f);
}

TEST_F(BoostersEndToEndTest, ABoughtItemKeptForLaterIsUsedFromTheStripAfterARestart) {
  data().level = 5;
  data().crystals = 200;
  list().CheckButtonsAvailable();
  SetAds(AdReadiness::Mode::Never);
  ASSERT_TRUE(H().Tap("List.Shop.Button"));
  H().StepSeconds(0.2);
  ShopWindow::Instance()->BuyMultipliers(1);  // x2 for 12 hours, 200 crystals
  H().StepSeconds(0.5);
  ASSERT_TRUE(H().Tap("ConfirmationPopup.Yes"));
  H().StepSeconds(0.5);
  ASSERT_TRUE(H().Tap("NowLaterPopup.UseLater"));
  H().Step();
  EXPECT_EQ(data().crystals, 0);
  Restart(TimeSpan::FromHours(1));
  ASSERT_EQ(data().inventoryItems->size(), 1u);
  OpenBoosters();
  H().Step();
  ASSERT_TRUE(H().IsShown("Inventory.Button4"));
  ASSERT_TRUE(H().Tap("Inventory.Button4"));
  H().Step();
  EXPECT_TRUE(data().inventoryItems->empty());
  EXPECT_EQ(Earnings::GetMultiplier(data()), 4);
  EXPECT_NEAR((data().multi_2_expiration - H().device.clock.UtcNow()).TotalHours(), 12, 1e-3);
  EXPECT_EQ(H().Find("Inventory.Button4"), nullptr);
}

TEST_F(BoostersEndToEndTest, AMultiplierRunAndTheDailyCountersSurvive) {
  data().level = 5;
  list().CheckButtonsAvailable();
  ASSERT_TRUE(H().Tap("List.Shop.Button"));
  H().StepSeconds(0.2);
  ASSERT_TRUE(H().Tap("Shop.FreeMultiplier.Buy"));
  WatchVideo();
  ASSERT_TRUE(H().Tap("Shop.FreeCrystal.Buy"));
  WatchVideo();
  ASSERT_TRUE(H().Tap("Shop.FreeMultiplier.Buy"));
  WatchVideo();
  H().StepSeconds(0.5);
  ASSERT_TRUE(H().Tap("NowLaterPopup.UseNow"));
  H().Step();
  const DateTime ends = data().multi_2_expiration;
  Restart(TimeSpan::FromMinutes(10));
  EXPECT_EQ(data().multi_2_expiration, ends);
  EXPECT_EQ(Earnings::GetMultiplier(data()), 4);
  EXPECT_EQ(data().freeMultiplier()->gotCountToday, 1);
  EXPECT_EQ(data().freeMultiplier()->countString(), "0/2");
  EXPECT_EQ(data().freeCrystal()->gotCountToday, 1);
  EXPECT_EQ(data().crystals, 10);
  H().Step(2);
  EXPECT_TRUE(H().IsShown("MultiplierButton.Badge2"));
}

}  // namespace
}  // namespace verdelle
