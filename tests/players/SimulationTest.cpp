// The simulated game: the same seed replays the same table, a save is
// continued where it stood, the schedule of rows and visits, away earnings
// on return, and the tapper's taps.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/Main.h"
#include "core/MyLog.h"
#include "core/SaveDocument.h"
#include "economy/AwayEarnings.h"
#include "economy/Earnings.h"
#include "economy/TimeJump.h"
#include "events/DailyRewards.h"
#include "players/PlaySession.h"
#include "players/Simulation.h"
#include "services/ZarnJsonData.h"

namespace verdelle {

void PrintTo(const ProgressRow& r, std::ostream* os) {
  *os << "{" << r.seconds << " s: level " << r.level << ", oxygen " << r.oxygen << ", kinds " << r.kinds << ", plants "
      << r.plants << ", floors " << r.floors << ", per second " << r.perSecond << "}";
}

namespace {

constexpr double kHour = 3600;

// The game's log lines are kept, not printed; a simulation that logs an error went wrong.
class SimulationTest : public ::testing::Test {
 protected:
  SimulationTest() {
    previous_ = MyLog::SetSink([this](LogSeverity s, const std::string& line) {
      if (s == LogSeverity::Error) errors.push_back(line);
    });
  }
  ~SimulationTest() override {
    MyLog::SetSink(std::move(previous_));
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
  std::vector<std::string> errors;

 private:
  MyLog::Sink previous_;
};

std::vector<ProgressRow> Play(const Player& player, double seconds, uint64_t seed = 1, std::string document = {}) {
  Simulation sim({seed, std::move(document)});
  PlaySession session(sim, player);
  std::vector<ProgressRow> rows;
  session.PlayUntil(seconds, [&](const ProgressRow& r) { rows.push_back(r); });
  return rows;
}

TEST_F(SimulationTest, TheSameSeedGivesTheSameTableAndAnotherSeedAnother) {
  const auto a = Play(Player::Greedy(), 2 * kHour);
  const auto b = Play(Player::Greedy(), 2 * kHour);
  EXPECT_EQ(a, b);
  // The seed reaches the rules (the plants' phases), so another one shows in the figures.
  EXPECT_NE(a, Play(Player::Greedy(), 2 * kHour, 2));
  // The garden grew: the table is not a table of zeros.
  ASSERT_EQ(a.size(), 3u);
  EXPECT_GT(a[2].level, a[1].level);
  EXPECT_GT(a[1].level, a[0].level);
  EXPECT_GT(a[2].perSecond, a[1].perSecond);
}

TEST_F(SimulationTest, RowsComeAtTheStartOnEveryHourAndAtAnEndBetweenHours) {
  std::vector<double> at;
  for (const ProgressRow& r : Play(Player::Greedy(), 2.5 * kHour)) at.push_back(r.seconds);
  EXPECT_EQ(at, (std::vector<double>{0, kHour, 2 * kHour, 2.5 * kHour}));
}

TEST_F(SimulationTest, ASaveIsContinuedWhereItStood) {
  std::string document;
  ProgressRow left;
  {
    Simulation sim({});
    PlaySession session(sim, Player::Greedy());
    session.PlayUntil(1800, {});
    left = sim.Measure();
    document = SaveDocument::Write(*Main::data);
  }
  const auto rows = Play(Player::Greedy(), kHour, 1, document);
  ASSERT_FALSE(rows.empty());
  ProgressRow first = rows.front();
  EXPECT_EQ(first.seconds, 0);
  first.seconds = left.seconds;
  // The plants earn again once they stand on their shelves; the rest is as saved.
  EXPECT_EQ(first, left);
  EXPECT_GT(rows.back().level, left.level);
}

TEST_F(SimulationTest, TheClockStartsAtTheSavesLastMoment) {
  Simulation sim({});
  sim.Pass(TimeSpan::FromDays(400));
  Main::data->currentWorld->OOWTimestamp = Device::clock().UtcNow();
  const DateTime saved = Main::data->currentWorld->OOWTimestamp;
  const std::string document = SaveDocument::Write(*Main::data);
  EXPECT_EQ(Simulation::StartTime(document), saved);
  // A save from before the clock's own start leaves the start as it is.
  EXPECT_EQ(Simulation::StartTime(""), FakeClock().UtcNow());
}

TEST_F(SimulationTest, AwayEarningsArePaidOnceOnReturnWithTheirCap) {
  struct Case {
    double hours;
    double paidHours;  // the cap is 10 hours with the gardener the shipped configuration turns on
  };
  for (const Case c : {Case{3, 3}, Case{12, 10}}) {
    Simulation sim({});
    PlaySession session(sim, Player::Greedy());
    session.PlayUntil(600, {});
    ASSERT_TRUE(ZarnJsonData::data.Defaults.Gardener);
    GameData_World& world = *Main::data->currentWorld;
    const double v = Earnings::GetEarningsPerSec(world);
    ASSERT_GT(v, 0);
    sim.Leave();
    const double before = Main::data->currentIsland->bubbles;
    sim.Pass(TimeSpan::FromHours(c.hours));
    sim.Return();
    ASSERT_TRUE(sim.garden().CollectAwayEarnings()) << c.hours;
    const double paid = Main::data->currentIsland->bubbles - before;
    EXPECT_DOUBLE_EQ(paid, AwayEarnings::Paid(v * c.paidHours * kHour, 1, &world)) << c.hours;
    // The period is closed: nothing more waits, and the next one counts from now.
    EXPECT_FALSE(sim.garden().CollectAwayEarnings());
    EXPECT_EQ(world.OOWTimestamp, Device::clock().UtcNow());
  }
}

TEST_F(SimulationTest, TheIdlePlayerComesBackEveryEightHoursAndNothingMovesMeanwhile) {
  Simulation sim({});
  PlaySession session(sim, Player::Idle());
  std::vector<ProgressRow> rows;
  session.PlayUntil(17 * kHour, [&](const ProgressRow& r) { rows.push_back(r); });
  ASSERT_EQ(rows.size(), 18u);
  EXPECT_EQ(session.counts().awayCollected, 2);  // at 8 and 16 hours
  const auto same = [](ProgressRow a, const ProgressRow& b) {
    a.seconds = b.seconds;
    return a == b;
  };
  // Away from the end of the first visit to the second: rows 1 to 8 are alike.
  for (size_t h = 2; h <= 8; ++h) EXPECT_TRUE(same(rows[h], rows[1])) << h;
  // The second visit spent what had come in while away.
  EXPECT_GT(rows[9].perSecond, rows[8].perSecond);
  EXPECT_GE(rows[9].level, rows[8].level);
  for (size_t h = 10; h <= 16; ++h) EXPECT_TRUE(same(rows[h], rows[9])) << h;
  EXPECT_GT(rows[17].perSecond, rows[16].perSecond);
}

TEST_F(SimulationTest, TheGreedyPlayerClaimsEachDayOfTheCalendarOnce) {
  Simulation sim({});
  PlaySession session(sim, Player::Greedy());
  session.PlayUntil(60, {});
  // The day the garden began counts as claimed.
  EXPECT_EQ(session.counts().dailyClaimed, 0);
  const int32_t day = DailyRewards::day();
  const int32_t crystals = Main::data->crystals;
  for (int d = 1; d <= 3; ++d) {
    sim.Pass(TimeSpan::FromDays(1));
    for (int f = 0; f < 20; ++f) session.Frame();  // five turns
    EXPECT_EQ(session.counts().dailyClaimed, d);
    EXPECT_EQ(DailyRewards::day(), day + d);
  }
  // Days 1 to 3 of the first cycle pay something; the calendar's own rules say what.
  int32_t paid = 0;
  for (int32_t d = day + 1; d <= day + 3; ++d) {
    const DailyReward r = DailyReward::ForDay(d, 0);
    if (r.kind == DailyReward::Kind::Crystals) paid += r.crystals;
  }
  EXPECT_EQ(Main::data->crystals - crystals, paid);
}

TEST_F(SimulationTest, BoostersFireWhenOpenAndReadyAndNotWhileTheyCoolDown) {
  Simulation sim({});
  sim.Step(PlaySession::kFrame);  // nobody has played yet
  HeadlessGarden& hands = sim.garden();
  GameData& data = *Main::data;
  GameData_Island& island = *data.currentIsland;
  ASSERT_EQ(island.boosterProduction, 1.0);
  ZarnJsonData::data.Defaults.Boosters_Lvl_Unlock = data.level + 1;
  EXPECT_FALSE(hands.UseBooster(BoosterType::Fertilizer));  // the tab is not open yet
  ZarnJsonData::data.Defaults.Boosters_Lvl_Unlock = data.level;
  ASSERT_TRUE(hands.UseBooster(BoosterType::Fertilizer));
  EXPECT_GT(island.boosterProduction, 1.0);
  EXPECT_FALSE(hands.UseBooster(BoosterType::Fertilizer));  // cooling down
  // The repellant pays its oxygen at once.
  const double before = island.bubbles;
  ASSERT_TRUE(hands.UseBooster(BoosterType::Repellant));
  EXPECT_GT(island.bubbles, before);
}

TEST_F(SimulationTest, StoredTimeJumpsPayAtOnceAndMultipliersStart) {
  Simulation sim({});
  PlaySession session(sim, Player::Greedy());
  session.PlayUntil(600, {});
  GameData& data = *Main::data;
  data.inventoryItems->push_back(
      std::make_shared<GameData_InventoryItem>(GameData_InventoryItem{InventoryItemType::TimeJump1h}));
  data.inventoryItems->push_back(
      std::make_shared<GameData_InventoryItem>(GameData_InventoryItem{InventoryItemType::Multiplier2_1h}));
  const double jump = TimeJump::Amount(data, InventoryItemType::TimeJump1h);
  ASSERT_GT(jump, 0);
  const double before = data.currentIsland->bubbles;
  std::set<InventoryItemType> used;
  for (int i = 0; i < 2; ++i) {
    const size_t left = data.inventoryItems->size();
    ASSERT_TRUE(sim.garden().UseStoredItem());
    EXPECT_EQ(data.inventoryItems->size(), left - 1);
  }
  EXPECT_FALSE(sim.garden().UseStoredItem());
  EXPECT_GT(data.multi_2_expiration, Device::clock().UtcNow());
  // The jump was paid at the rate of its moment: before the multiplier or after it.
  const double paid = data.currentIsland->bubbles - before;
  EXPECT_TRUE(std::abs(paid - jump) < 1e-6 || std::abs(paid - 2 * jump) < 1e-6) << paid << " " << jump;
}

TEST_F(SimulationTest, TheTapperTapsEverySecondAndGetsFurther) {
  ProgressRow tapped;
  {  // one game at a time: a second would bind the same seams
    Simulation sim({});
    PlaySession tapper(sim, Player::Tapper());
    tapper.PlayUntil(kHour, {});
    tapped = sim.Measure();
    // The first second has no grown plant to tap yet.
    EXPECT_GE(tapper.counts().taps, 3590);
    EXPECT_LE(tapper.counts().taps, 3600);
  }
  const auto greedy = Play(Player::Greedy(), kHour);
  EXPECT_GT(tapped.level, greedy.back().level);
}

}  // namespace
}  // namespace verdelle
