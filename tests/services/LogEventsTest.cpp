// The analytics vocabulary and the rewarded-video milestones.
#include "services/LogEvents.h"

#include <gtest/gtest.h>

#include "support/ServicesFixture.h"

namespace verdelle {
namespace {

using Entry = MemoryAnalyticsSink::Entry;

// Every test gets fresh GameData whose firstLaunchTime is the device clock's present UTC time, so
// the age of the installation is however far a test moves the clock afterwards. The payout count
// and the markers for summaries already sent are kept in the device store, not in GameData.
class LogEventsTest : public ServicesFixture {
 protected:
  LogEventsTest() {
    Main::data = std::make_unique<GameData>();
    Main::data->firstLaunchTime = device.clock.UtcNow();
  }
  // Main::data is static and would outlive the fixture, so it is dropped here before the next
  // test.
  ~LogEventsTest() override { Main::data.reset(); }

  // n rewarded payouts, `hours` after installation; the events they sent.
  std::vector<std::string> Payouts(int n, double hours, AdRewardSource source = AdRewardSource::FreeCrystal) {
    // The clock is set from the launch time, not advanced from the last call: Payouts(3, 1)
    // followed by Payouts(1, 80) puts the fourth payout at hour 80, not 81.
    device.clock.Set(Main::data->firstLaunchTime.AddSeconds(hours * 3600));
    // Only the recorded events are cleared. The stored count stays, so consecutive calls add up:
    // ten payouts and ten more reach the twentieth.
    platform.analytics.Clear();
    for (int i = 0; i < n; ++i) LogEvents::AdShownRewarded(source);
    return Names();
  }
  // Builds a map with one parameter. An event without parameters is expected as nullopt, which
  // does not compare equal to an empty map.
  static EventParameters P(std::string key, EventValue v) { return EventParameters{{std::move(key), std::move(v)}}; }
};

TEST_F(LogEventsTest, TheVocabulary) {
  GameData& d = *Main::data;
  d.level = 27;
  d.crystals = 130;
  // hc_difference is the crystals now minus this stored value: 130 - 100 = 30.
  d.crystals_difference = 100;
  GameData_World world;
  world.floors = 4;
  // This points at a local, so it must be taken back before the test returns.
  d.currentWorld = &world;
  device.store.SetInt("DailyRewards-day", 3);

  struct Case {
    std::function<void()> call;
    std::vector<Entry> sent;
  };
  const std::string range = "21 - 30";
  // Each row lists the exact events of one call, in order. MoveToWorld counts worlds from zero, so
  // 0 and 2 become W1 and W3, while WorldCompleted puts its 2 into the name unchanged. Pack 6 has
  // no name, yet both events still go out with empty strings.
  const Case cases[] = {
      {LogEvents::LevelAchieved, {{"level_achieved", P("level", 27)}}},
      {[] { LogEvents::CrystalSpent(50); }, {{"hc_spent", P("amount", 50)}}},
      {[] { LogEvents::CrystalsSpent(LogEvents::kMultiplierSinks[2]); }, {{"gems_spent", P("sink", "sun_x4_7d_1800")}}},
      {[] { LogEvents::BuyOxygenPack(2); },
       {{"booster_bought", P("booster", "booster_ts_24")}, {"item_received", P("item", "item_ts_24")}}},
      {[] { LogEvents::BuyOxygenPack(6); }, {{"booster_bought", P("booster", "")}, {"item_received", P("item", "")}}},
      {LogEvents::World2Unlocked, {{"world_2_unlock", P("level range", range)}}},
      {LogEvents::World3Unlocked, {{"world_3_unlock", P("level range", range)}}},
      {[] { LogEvents::WorldCompleted(2); }, {{"world2_completed", P("level range", range)}}},
      {[] { LogEvents::MoveToWorld(0, 2); }, {{"move_world", P("world", "I1W1 to I1W3")}}},
      {[] { LogEvents::SetSounds(true); }, {{"sound_off_to_on", std::nullopt}}},
      {[] { LogEvents::SetSounds(false); }, {{"sound_on_to_off", std::nullopt}}},
      {[] { LogEvents::SetMusic(true); }, {{"music_off_to_on", std::nullopt}}},
      {[] { LogEvents::SetMusic(false); }, {{"music_on_to_off", std::nullopt}}},
      {[] { LogEvents::PlantPlanted("White Clover"); }, {{"plant_planted", P("type", "white_clover")}}},
      {[] { LogEvents::PlantPlanted("Lily Of The Incas"); }, {{"plant_planted", P("type", "lily_of_the_incas")}}},
      {LogEvents::ShelfBought, {{"shelf_bought", P("number", 4)}}},
      {LogEvents::ReportCrystals,
       {{"hc_total", EventParameters{{"hc", 130}, {"day", 3}}}, {"hc_difference", P("amount", 30)}}},
      {[] { LogEvents::JoinPanel("B"); }, {{"JoinPanel", P("Panel", "B")}}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Without this a row would also see the events of the rows before it.
    platform.analytics.Clear();
    cases[i].call();
    EXPECT_EQ(platform.analytics.events, cases[i].sent) << "case " << i;
  }
  // The fixture drops GameData only after world has gone out of scope, so the pointer is cleared
  // first.
  d.currentWorld = nullptr;
}

TEST_F(LogEventsTest, LevelRanges) {
  struct Case {
    int level;
    const char* range;
  };
  // A level equal to the upper number of a range belongs to the next one: 5 gives "6 - 10" and 30
  // gives "31 - 40". Ranges are five wide up to level 20 and ten wide from 21, so 20 gives "21 -
  // 25" but 21 gives "21 - 30".
  for (const Case c : {Case{1, "1 - 5"}, Case{4, "1 - 5"}, Case{5, "6 - 10"}, Case{19, "16 - 20"}, Case{20, "21 - 25"},
                       Case{21, "21 - 30"}, Case{27, "21 - 30"}, Case{30, "31 - 40"}, Case{50, "51 - 60"}}) {
    EXPECT_EQ(LogEvents::GetLevelRange(c.level), c.range) << c.level;
  }
}

TEST_F(LogEventsTest, EachRewardSourceHasItsEventAndPlacement) {
  platform.analytics.Clear();
  LogEvents::AdShownRewarded(AdRewardSource::OfflineEarnings);
  // The source's own event comes first, then the general one that carries the placement.
  EXPECT_EQ(platform.analytics.events,
            (std::vector<Entry>{{"ad_offline_earnings_triple_shown", std::nullopt},
                                {"ad_rewarded_shown", P("placement", "offline_earnings_triple")}}));
  platform.analytics.Clear();
  LogEvents::AdShownRewarded(AdRewardSource::FreeCrystal);
  EXPECT_EQ(platform.analytics.events, (std::vector<Entry>{{"ad_rewarded_shown", EventParameters{}}}))
      << "an empty map, not an absent one";
  struct Case {
    AdRewardSource source;
    const char* event;
    const char* placement;
  };
  for (const Case c : {Case{AdRewardSource::PlantAccelerate, "ad_plant_now_shown", "plant_now"},
                       Case{AdRewardSource::ReloadBoosters, "ad_bonus_reset_shown", "bonus_reset"},
                       Case{AdRewardSource::LevelUp, "ad_level_up_triple_shown", "level_up_triple"},
                       Case{AdRewardSource::FlyingBonus, "ad_flying_bonus_shown", "flying_bonus"},
                       Case{AdRewardSource::Customization, "ad_custo_shown", "custo_unlock"},
                       Case{AdRewardSource::SpecialEvent, "ad_season_event_shown", "season_event"}}) {
    platform.analytics.Clear();
    LogEvents::AdShownRewarded(c.source);
    // An assertion that stops the test, because the next lines index both entries.
    ASSERT_EQ(platform.analytics.events.size(), 2u);
    EXPECT_EQ(platform.analytics.events[0].name, c.event);
    EXPECT_EQ(platform.analytics.events[1].parameters, P("placement", c.placement));
  }
}

TEST_F(LogEventsTest, TheTenthPayoutOnTheFirstDay) {
  const auto names = Payouts(10, 5);
  // The first nine payouts send events too, so only the tail, which belongs to the tenth, is
  // compared.
  EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
            (std::vector<std::string>{"ad_rewarded_shown", "10th_rewarded", "10th_rv_24h"}));
  EXPECT_EQ(device.store.GetInt("loggedRewared_count"), 10);
  // These are payouts 11 to 20, still at hour 5. The twentieth ends with its own milestone and no
  // 24-hour event after it.
  EXPECT_EQ(Payouts(10, 5).back(), "20th_rewarded");
}

TEST_F(LogEventsTest, TheSeventhPayoutCountsForTheFirst48HoursOnlyAfterTheFirstDay) {
  Payouts(6, 1);
  EXPECT_EQ(Payouts(1, 30), (std::vector<std::string>{"ad_rewarded_shown", "7th_rv_first_48h"}));
  // Resets the stored count, so the second run reaches its seventh payout from zero.
  device.store.DeleteAll();
  Payouts(6, 1);
  EXPECT_EQ(Payouts(1, 20), (std::vector<std::string>{"ad_rewarded_shown"}));
  // The count goes from 7 to 14 here, which makes the next payout the fifteenth, still inside 48
  // hours.
  Payouts(7, 40);
  EXPECT_EQ(Payouts(1, 40), (std::vector<std::string>{"ad_rewarded_shown", "15th_rv_48h"}));
}

TEST_F(LogEventsTest, TheNinthPayoutWithinThreeDays) {
  Payouts(8, 1);
  // Hour 60 is past 48 but within 72, so the ninth payout brings the 48-hour summary as well as
  // its own milestone.
  EXPECT_EQ(Payouts(1, 60), (std::vector<std::string>{"ad_rewarded_shown", "rvs_first_48h", "9th_rv_first_72h"}));
}

TEST_F(LogEventsTest, TheSummariesAfterThreeDaysAreSentOnceWithTheRunningCount) {
  Payouts(3, 1);
  // The fourth payout is the first one after both limits, so it sends both summaries. It counts
  // itself, hence "4", and the number travels as text.
  Payouts(1, 80);
  EXPECT_EQ(platform.analytics.events, (std::vector<Entry>{{"ad_rewarded_shown", EventParameters{}},
                                                           {"rvs_first_48h", P("rvs", "4")},
                                                           {"rvs_first_72h", P("rvs", "4")}}));
  EXPECT_EQ(Payouts(5, 100), std::vector<std::string>(5, "ad_rewarded_shown")) << "not again";
  // These stored markers are set once the summaries have gone out.
  EXPECT_EQ(device.store.GetInt("loggedRVCountAfter_48hours"), 1);
  EXPECT_EQ(device.store.GetInt("loggedRVCountAfter_72hours"), 1);
}

}  // namespace
}  // namespace verdelle
