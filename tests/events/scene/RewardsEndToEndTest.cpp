// Days of play with restarts: the calendar claimed on consecutive days, the
// day-5 plant with two worlds, the game quit while the world choice is open,
// and the event flags, all as the next start finds them.
#include "app/Game.h"
#include "events/scene/DailyRewardsButton.h"
#include "events/scene/DailyRewardsDecisionPopup.h"
#include "events/scene/DailyRewardsPopup.h"
#include "events/scene/RewardSceneFixture.h"
#include "events/scene/SeasonalEventPopup.h"
#include "platform/qt/AppLifecycle.h"

namespace verdelle {
namespace {

class RewardsEndToEndTest : public RewardSceneTest {
 protected:
  RewardsEndToEndTest() : RewardSceneTest({.lastClaimDaysAgo = 0}) {}
  // Quits, and starts again `later` from what was saved.
  void Restart(TimeSpan later) {
    H().game().lifecycle().Quit();
    const auto stored = H().StoreContents();
    const DateTime now = H().device.clock.UtcNow();
    h.reset();
    GameHarness::Options o;
    o.store = stored;
    o.utcNow = now + later;
    h = std::make_unique<GameHarness>(o);
    H().Step(3);
    config().FTUE_Enable = false;
    config().Flying_Bonus = false;
    H().StepSeconds(0.6);
  }
  static bool CalendarOpen() { return DailyRewardsPopup::Instance()->IsOpen(); }
};

TEST_F(RewardsEndToEndTest, AWeekOfDaysWithTwoWorldsAndAnEvent) {
  H().StepSeconds(0.6);
  EXPECT_FALSE(CalendarOpen()) << "the install day counts as claimed";
  // Days 2 to 4, one a day; a second start on the same day shows nothing.
  const int crystals = data().crystals;
  for (int day = 2; day <= 4; ++day) {
    SCOPED_TRACE(day);
    Restart(TimeSpan::FromDays(1));
    ASSERT_TRUE(CalendarOpen());
    ASSERT_TRUE(DailyRewardsPopup::Instance()->buttons[static_cast<size_t>(day - 1)]->isCurrentDay);
    ASSERT_TRUE(H().Tap(QStringLiteral("DailyRewardsPopup.Day%1.Tile").arg(day)));
    EXPECT_EQ(DailyRewards::day(), day);
    Restart(TimeSpan::FromHours(1));
    EXPECT_FALSE(CalendarOpen());
  }
  EXPECT_TRUE(island().fertilizer->freeUpgrade);
  EXPECT_TRUE(island().watering->freeUpgrade);
  EXPECT_EQ(data().crystals, crystals + 15);

  // A second world is bought; on day 5 the plant asks for a world, and the
  // game is closed while the choice is open.
  OwnWorld(1);
  Restart(TimeSpan::FromDays(1));
  ASSERT_TRUE(CalendarOpen());
  ASSERT_TRUE(H().Tap("DailyRewardsPopup.Day5.Tile"));
  H().StepSeconds(0.6);
  ASSERT_TRUE(DailyRewardsDecisionPopup::Instance()->IsOpen());
  ASSERT_TRUE(H().Tap("DailyRewardsDecisionPopup.World1"));
  Restart(TimeSpan::FromMinutes(5));
  EXPECT_TRUE(Listed(PlantType::SilverDollarPlant, 1));
  EXPECT_FALSE(Listed(PlantType::SilverDollarPlant, 0));
  EXPECT_FALSE(DailyRewards::pending());
  EXPECT_FALSE(DailyRewardsDecisionPopup::Instance()->IsOpen());
  EXPECT_EQ(DailyRewards::day(), 5);

  // An event shows after a level-up; its flags survive the restart.
  config().Valentine_Event = true;
  H().StepSeconds(61);
  data().levelValue = data().levelValueMax;
  TopBar::UpdateProgress();
  ASSERT_TRUE(H().Tap("TopBar.LevelUp"));
  H().StepSeconds(0.6);
  ASSERT_TRUE(H().Tap("LevelUpPopup.Collect"));
  H().StepSeconds(0.6);
  ASSERT_TRUE(SeasonalEventPopup::Instance(SeasonalEvent::Kind::Valentine)->IsOpen());
  ASSERT_TRUE(H().Tap("ValentinePopup.Close"));
  Restart(TimeSpan::FromHours(2));
  EXPECT_TRUE(SeasonalEvent::appeared(SeasonalEvent::Kind::Valentine));
  EXPECT_EQ(SeasonalEvent::appearedInWorld(), 0);
  // Day 6 the next morning.
  Restart(TimeSpan::FromDays(1));
  ASSERT_TRUE(CalendarOpen());
  ASSERT_TRUE(H().Tap("DailyRewardsPopup.Collect"));
  EXPECT_EQ(data().crystals, crystals + 15 + 30);
}

}  // namespace
}  // namespace verdelle
