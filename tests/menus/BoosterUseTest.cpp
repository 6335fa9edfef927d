// The use button's rules: a use while cooling down, the first-use hints, the
// repellant's oxygen, the reload and the cooldown's text.
#include "menus/BoosterUse.h"

#include <gtest/gtest.h>

#include "core/Timer.h"
#include "economy/Boosters.h"
#include "support/RunningGameFixture.h"

namespace verdelle {
namespace {

// Plays booster uses in a running game, where Run moves time on in fixed steps and the device
// clock supplies the stamps. A use that fires stamps the booster's activated time and starts its
// timer; while that timer is active, further uses are turned down. ReloadGranted ends the
// cooldowns early. The outcome tells the caller what to do and carries the hint, the oxygen to
// show and the oxygen credited.
class BoosterUseTest : public RunningGameFixture {
 protected:
  BoosterUse::Outcome Use(BoosterType type, bool ftue = false) { return BoosterUse::Use(data(), Booster(type), ftue); }
};

TEST_F(BoosterUseTest, AUseWhileCoolingDownChangesNothing) {
  ASSERT_EQ(Use(BoosterType::Repellant).action, BoosterUse::Action::Fired);
  const double bubbles = island().bubbles;
  const DateTime stamped = Booster(BoosterType::Repellant).activated;
  // Ten seconds leave the cooldown running. The balance was read before them, so the final
  // comparison also relies on the garden producing nothing meanwhile.
  Run(10.0f, 0.5f);
  const auto again = Use(BoosterType::Repellant, true);
  EXPECT_EQ(again.action, BoosterUse::Action::CoolingDown);
  EXPECT_TRUE(again.hint.empty());
  EXPECT_EQ(island().bubbles, bubbles);
  EXPECT_EQ(Booster(BoosterType::Repellant).activated, stamped);
}

TEST_F(BoosterUseTest, FirstUseHintsOnlyWithTheGuideOnAndTheTutorialUnfinished) {
  // The last three cases each break one condition for the hint: guide off, booster used before,
  // tutorial already shown. All of them must still fire, since the conditions govern the hint and
  // not the use.
  const struct {
    BoosterType type;
    bool ftue, usedBefore, tutorialShowed;
    const char* hint;
  } cases[] = {
      {BoosterType::Fertilizer, true, false, false,
       "<color=#0C963E>肥料</color>让植物生产能力 <sprite=0><color=#00CE9D>x3</color>"},
      {BoosterType::Watering, true, false, false, "<color=#E55445>浇水</color>持续点击所有的植物加速产出"},
      {BoosterType::Repellant, true, false, false,
       "<color=#E8AB00>驱虫剂</color>能立即提供大量 <sprite=0> <color=#00CE9D>氧气</color>"},
      {BoosterType::Fertilizer, false, false, false, ""},
      {BoosterType::Fertilizer, true, true, false, ""},
      {BoosterType::Watering, true, false, true, ""},
  };
  for (const auto& c : cases) {
    StartCase();
    Restart(false);
    data().firstLaunchTime = device.clock.UtcNow() - TimeSpan::FromDays(1);
    data().tutorialShowed = c.tutorialShowed;
    // A stamp from an hour ago makes the booster count as used while no cooldown is running, so
    // the use goes through and just the hint is withheld.
    if (c.usedBefore) Booster(c.type).activated = device.clock.UtcNow() - TimeSpan::FromHours(1);
    const auto out = Use(c.type, c.ftue);
    EXPECT_EQ(out.action, BoosterUse::Action::Fired);
    EXPECT_EQ(out.hint, c.hint) << static_cast<int>(c.type);
    EXPECT_TRUE(Boosters::HasBeenUsed(Booster(c.type)));
    EXPECT_TRUE(Booster(c.type).timer->isActive);
  }
}

TEST_F(BoosterUseTest, RepellantPaysAtOnceAndPower12OnlyInTheCredit) {
  // The x10 factor raises both amounts, from 1000 to 10000. Power 12 adds 2 % to the credit alone,
  // 1020 against 1000 shown, and power 14 beside it lifts that to 2.2 %, so 1022. The factors are
  // floats widened to double because EXPECT_EQ compares exactly and 1.02f is not the double 1.02.
  const struct {
    std::vector<int32_t> powers;
    bool x10;
    double shown, credited;
  } cases[] = {
      {{}, false, 500 * 2, 500 * 2},
      {{}, true, 500 * 2 * 10, 500 * 2 * 10},
      {{12}, false, 1000, 1000 * static_cast<double>(1.02f)},
      {{12, 14}, false, 1000, 1000 * static_cast<double>(1.022f)},
  };
  for (const auto& c : cases) {
    StartCase();
    for (int32_t p : c.powers) PlaceDecoration(world0(), p);
    if (c.x10) data().multi_10_expiration = device.clock.UtcNow() + TimeSpan::FromHours(1);
    Restart(false);
    const auto out = Use(BoosterType::Repellant);
    EXPECT_EQ(out.shown, c.shown);
    EXPECT_EQ(out.credited, c.credited);
    // The balance starts at zero, so it shows that the credited amount was paid and not the shown
    // one.
    EXPECT_EQ(island().bubbles, c.credited);
    EXPECT_TRUE(Booster(BoosterType::Repellant).timer->isActive);
  }
}

TEST_F(BoosterUseTest, TheReloadAsksForAVideoAndEndsEveryCooldown) {
  // Using the reload just asks for the video. The cooldowns end in ReloadGranted, a separate call.
  EXPECT_EQ(Use(BoosterType::ReloadBoosters).action, BoosterUse::Action::ShowReloadAd);
  EXPECT_EQ(Use(BoosterType::OfflineEarnings).action, BoosterUse::Action::Nothing);
  // All three cooldowns must be running first, or the inactive timers checked below would prove
  // nothing.
  for (auto t : {BoosterType::Fertilizer, BoosterType::Watering, BoosterType::Repellant}) Use(t);
  BoosterUse::ReloadGranted(island());
  for (auto t : {BoosterType::Fertilizer, BoosterType::Watering, BoosterType::Repellant}) {
    EXPECT_FALSE(Booster(t).timer->isActive);
    EXPECT_EQ(Use(t).action, BoosterUse::Action::Fired);
  }
}

TEST_F(BoosterUseTest, CountdownText) {
  Use(BoosterType::Watering);
  const Timer& timer = *Booster(BoosterType::Watering).timer;
  // The cooldown is 245 seconds, 4 minutes and 5 seconds. After 65 of them 180 remain, which reads
  // 00:03:00.
  EXPECT_EQ(BoosterUse::CountdownText(timer), "00:04:05");
  Run(65.0f, 0.5f);
  EXPECT_EQ(BoosterUse::CountdownText(timer), "00:03:00");
  // The percentage is the share that has passed, about 0.265 here, not the share remaining.
  EXPECT_NEAR(timer.GetPercentage(), 65.0 / 245.0, 1e-4);
}

}  // namespace
}  // namespace verdelle
