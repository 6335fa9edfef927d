// The calendar on a fake local clock: its stored progress, the daily check,
// the claims with their rewards over two cycles, and the pending world choice.
#include "events/DailyRewards.h"

#include <gtest/gtest.h>

#include "garden/PlantInfo.h"
#include "support/PlantingFixture.h"
#include "support/ScopedTimeZone.h"

namespace verdelle {
namespace {

using Kind = DailyReward::Kind;

// Drives the calendar through a fake device clock and the key-value store that holds its progress.
// A test sets a local time, lets Check decide whether a claim is open, calls ClaimDay, and then
// reads the reward, the game state and the stored keys. Check also starts a new cycle once day 25
// is stored, so a run over several cycles has to call it before each claim. Calling Start() again
// stands for a new process that knows just what the store kept.
class DailyRewardsTest : public PlantingFixture {
 protected:
  DailyRewardsTest() : zone_("Europe/Berlin") {}

  // The fake clock at a local wall time of the test zone.
  void SetLocal(int y, int mo, int d, int h, int mi = 0) {
    // The clock is set in UTC, and the conversion uses the zone in force at this call. A test that
    // changes the zone must do so before it calls SetLocal.
    const DateTime local = DateTime::FromCivilOrMin(y, mo, d, h, mi, 0, DateTimeKind::Local);
    device.clock.Set(local.ToUniversalTime());
  }
  DateTime Now() const { return device.clock.Now(); }
  // Adds whole 24-hour spans, not calendar days. When the clocks go forward the wall time moves
  // from 09:00 to 10:00, which still gives one new local date per step.
  void AdvanceDays(int days) { device.clock.Advance(TimeSpan::FromDays(days)); }
  bool Listed(PlantType type, int world) {
    const auto list = PlantInfoManager::GetPlantInfos(world);
    return std::any_of(list->begin(), list->end(), [&](const auto& k) { return k->type == type; });
  }

  ScopedTimeZone zone_;
};

// One expected claim: day counts from 1 to 25 and loop from 0. The kind decides which of the other
// fields matter; booster and plant are compared just for their own kind.
struct ClaimRow {
  int day, loop;
  Kind kind;
  int crystals;
  BoosterType booster;
  PlantType plant;
};
constexpr BoosterType F = BoosterType::Fertilizer, W = BoosterType::Watering, R = BoosterType::Repellant,
                      O = BoosterType::OfflineEarnings;
constexpr PlantType P0 = PlantType::AfricanMilkTree;
// F and P0 in these helpers merely fill the fields that the row's kind does not use.
ClaimRow Nothing(int d, int l) { return {d, l, Kind::Nothing, 0, F, P0}; }
ClaimRow Gems(int d, int l, int n) { return {d, l, Kind::Crystals, n, F, P0}; }
ClaimRow Free(int d, int l, BoosterType b) { return {d, l, Kind::FreeUpgrade, 0, b, P0}; }
// The trailing underscore keeps this name apart from the alias Kind.
ClaimRow Kind_(int d, int l, PlantType p) { return {d, l, Kind::SpecialPlant, 0, F, p}; }

TEST_F(DailyRewardsTest, FiftyTwoDaysOfClaimsOverTwoCycles) {
  SetLocal(2024, 3, 1, 9);  // the month in which the clocks go forward
  DailyRewards::StampInstallDay(Now());
  EXPECT_FALSE(DailyRewards::Check(data(), Now())) << "the install day counts as claimed";
  // Day 1 is never claimable in the first cycle; the plant days pay crystals from the second.
  // clang-format off
  const std::vector<ClaimRow> expected = {
      Free(2, 0, F),  Gems(3, 0, 15),  Free(4, 0, W),  Kind_(5, 0, PlantType::SilverDollarPlant),
      Gems(6, 0, 30), Free(7, 0, R),   Gems(8, 0, 15), Free(9, 0, O),
      Kind_(10, 0, PlantType::MothOrchid), Gems(11, 0, 30), Free(12, 0, F), Gems(13, 0, 15),
      Free(14, 0, W), Kind_(15, 0, PlantType::JellyBeanPlant), Gems(16, 0, 30), Free(17, 0, R),
      Gems(18, 0, 15), Free(19, 0, O), Kind_(20, 0, PlantType::VandaOrchid), Gems(21, 0, 30),
      Gems(22, 0, 40), Gems(23, 0, 50), Gems(24, 0, 100), Kind_(25, 0, PlantType::CherryBlossomBonsai),
      Nothing(1, 1),  Free(2, 1, F),   Gems(3, 1, 15),  Free(4, 1, W),
      Gems(5, 1, 20), Gems(6, 1, 30),  Free(7, 1, R),   Gems(8, 1, 15),
      Free(9, 1, O),  Gems(10, 1, 30), Gems(11, 1, 30), Free(12, 1, F),
      Gems(13, 1, 15), Free(14, 1, W), Gems(15, 1, 30), Gems(16, 1, 30),
      Free(17, 1, R), Gems(18, 1, 15), Free(19, 1, O),  Gems(20, 1, 30),
      Gems(21, 1, 30), Gems(22, 1, 40), Gems(23, 1, 50), Gems(24, 1, 100),
      Gems(25, 1, 130), Nothing(1, 2), Free(2, 2, F),   Gems(3, 2, 15),
  };
  // clang-format on
  ASSERT_EQ(expected.size(), 52u);
  // Running balance over all claims. Rows that are not crystals add 0, so comparing it each time
  // also shows that a plant, an upgrade or an empty day pays no crystals.
  int crystals = 0;
  for (size_t k = 0; k < expected.size(); ++k) {
    AdvanceDays(1);
    const ClaimRow& e = expected[k];
    SCOPED_TRACE(testing::Message() << "claim " << k + 1);
    // This call is more than a question. After day 25 it sets the stored day to 0 and raises the
    // loop, so that the claim below returns day 1 of the next cycle. The 52 rows are 24 claims
    // (days 2 to 25), then 25, then 3.
    ASSERT_TRUE(DailyRewards::Check(data(), Now()));
    // Cleared before each claim, so a flag found set afterwards comes from this claim and not from
    // an earlier day with the same booster.
    island().fertilizer->freeUpgrade = island().watering->freeUpgrade = false;
    island().repellant->freeUpgrade = island().offlineEarnings->freeUpgrade = false;
    const DailyRewards::Claim c = DailyRewards::ClaimDay(data(), Now());
    EXPECT_EQ(c.day, e.day);
    EXPECT_EQ(c.loop, e.loop);
    EXPECT_EQ(c.reward.kind, e.kind);
    EXPECT_FALSE(c.choosingWorld);
    crystals += e.crystals;
    EXPECT_EQ(data().crystals, crystals);
    if (e.kind == Kind::FreeUpgrade) {
      EXPECT_EQ(c.reward.booster, e.booster);
      EXPECT_TRUE(island().GetBooster(e.booster)->freeUpgrade);
    }
    if (e.kind == Kind::SpecialPlant) {
      EXPECT_EQ(c.reward.plant, e.plant);
      EXPECT_TRUE(Listed(e.plant, 0));
    }
    EXPECT_FALSE(DailyRewards::Check(data(), Now())) << "once per local day";
    EXPECT_FALSE(device.store.HasPendingChanges()) << "every write reaches the store at once";
  }
  // The first cycle's plants stay in the list once each.
  const auto list = *PlantInfoManager::GetPlantInfos(0);
  // Day 10 gives this plant in the first cycle and 30 crystals in the second, so passing that day
  // twice must leave a single entry.
  EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const auto& k) { return k->type == PlantType::MothOrchid; }), 1);
}

TEST_F(DailyRewardsTest, TheFirstCalendarShowsButtonTwoAsToday) {
  SetLocal(2024, 6, 10, 20);
  DailyRewards::StampInstallDay(Now());
  AdvanceDays(1);
  ASSERT_TRUE(DailyRewards::Check(data(), Now()));
  const int32_t day = DailyRewards::day();
  // LookOf takes a button index from 0, while day() is the last claimed day from 1. With day() at
  // 1, index 0 is past, index 1 (day 2) is today's and the rest are still to come.
  EXPECT_EQ(DailyRewards::LookOf(0, day), DailyRewards::Look::Past);
  EXPECT_EQ(DailyRewards::LookOf(1, day), DailyRewards::Look::Present);
  for (int32_t i = 2; i < 25; ++i) EXPECT_EQ(DailyRewards::LookOf(i, day), DailyRewards::Look::Future);
  DailyRewards::ClaimDay(data(), Now());
  EXPECT_EQ(device.store.GetInt(DailyRewards::kDayKey), 2);
  EXPECT_TRUE(island().fertilizer->freeUpgrade);
}

TEST_F(DailyRewardsTest, LocalMidnightStartsTheNextDay) {
  // Shanghai is eight hours ahead: 23:50 and 00:10 there share one UTC date.
  ScopedTimeZone::Set("Asia/Shanghai");
  // The first step reaches 23:59 on the same date, the second 00:01 on the next. In UTC that is
  // 15:50 to 16:01 on one date, so a rule based on UTC dates would fail the last check.
  SetLocal(2024, 1, 20, 23, 50);
  DailyRewards::ClaimDay(data(), Now());
  EXPECT_FALSE(DailyRewards::Check(data(), Now()));
  device.clock.Advance(TimeSpan::FromMinutes(9));
  EXPECT_FALSE(DailyRewards::Check(data(), Now()));
  device.clock.Advance(TimeSpan::FromMinutes(2));
  EXPECT_TRUE(DailyRewards::Check(data(), Now()));
}

TEST_F(DailyRewardsTest, SkippedDaysClaimOneDay) {
  SetLocal(2024, 5, 1, 8);
  DailyRewards::StampInstallDay(Now());
  AdvanceDays(1);
  DailyRewards::ClaimDay(data(), Now());
  // Day 2 was claimed on 2 May and the next visit is on 6 May. The claim is day 3 with its 15
  // crystals: the missed days are neither paid nor skipped over, and the progress is not reset.
  AdvanceDays(4);
  ASSERT_TRUE(DailyRewards::Check(data(), Now()));
  const auto c = DailyRewards::ClaimDay(data(), Now());
  EXPECT_EQ(c.day, 3);
  EXPECT_EQ(data().crystals, 15);
  EXPECT_FALSE(DailyRewards::Check(data(), Now()));
}

TEST_F(DailyRewardsTest, ACheckWithoutAClaimClaimsNothing) {
  SetLocal(2024, 5, 1, 8);
  DailyRewards::StampInstallDay(Now());
  AdvanceDays(1);
  // Asking repeatedly within a cycle must not move the day or pay anything; that is left to
  // ClaimDay.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(DailyRewards::Check(data(), Now()));
  EXPECT_EQ(DailyRewards::day(), 1);
  EXPECT_FALSE(island().fertilizer->freeUpgrade);
}

TEST_F(DailyRewardsTest, SwitchedOffTheCalendarNeitherOpensNorStartsACycle) {
  // Day 25 is the state in which Check starts a new cycle. The disabled check comes first because
  // the enabled one rewrites the day to 0 and the loop to 1.
  device.store.SetInt(DailyRewards::kDayKey, 25);
  data().dailyRewardsEnabled = false;
  EXPECT_FALSE(DailyRewards::Check(data(), Now()));
  EXPECT_EQ(device.store.GetInt(DailyRewards::kDayKey), 25);
  data().dailyRewardsEnabled = true;
  EXPECT_TRUE(DailyRewards::Check(data(), Now()));
  EXPECT_EQ(device.store.GetInt(DailyRewards::kDayKey), 0);
  EXPECT_EQ(device.store.GetInt(DailyRewards::kLoopKey), 1);
}

TEST_F(DailyRewardsTest, StoredValuesOutOfRangeAreClamped) {
  // Each row holds the stored pair and the pair the getters must return: the day is held within 0
  // to 25 and the loop within 0 to kMaxLoop.
  const struct {
    int32_t day, loop;
    int32_t readDay, readLoop;
  } cases[] = {
      {1, 0, 1, 0},
      {-5, -3, 0, 0},
      {26, 2, 25, 2},
      {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 25, DailyRewards::kMaxLoop},
      {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(), 0, 0},
  };
  for (const auto& c : cases) {
    device.store.SetInt(DailyRewards::kDayKey, c.day);
    device.store.SetInt(DailyRewards::kLoopKey, c.loop);
    EXPECT_EQ(DailyRewards::day(), c.readDay) << c.day;
    EXPECT_EQ(DailyRewards::loop(), c.readLoop) << c.loop;
  }
  // The labels of the last cycle still fit; a cycle beyond it does not start.
  EXPECT_EQ(DailyRewards::LabelOf(24, DailyRewards::kMaxLoop), DailyRewards::kMaxLoop * 25 + 25);
  // A label is loop * 25 + index + 1, so index 24 in loop 1 reads 50. With the largest int32 as
  // loop that sum would overflow, yet the label must stay positive.
  EXPECT_GT(DailyRewards::LabelOf(24, std::numeric_limits<int32_t>::max()), 0);
  device.store.SetInt(DailyRewards::kDayKey, 25);
  device.store.SetInt(DailyRewards::kLoopKey, DailyRewards::kMaxLoop);
  // In the last loop a finished calendar still goes back to day 0, but the loop number stays where
  // it is.
  DailyRewards::Check(data(), Now());
  EXPECT_EQ(DailyRewards::loop(), DailyRewards::kMaxLoop);
  EXPECT_EQ(DailyRewards::day(), 0);
  // A value of another type reads as the default.
  device.store.SetString(DailyRewards::kDayKey, "7");
  // The text is not parsed as a number: the result is the default 1, not 7.
  EXPECT_EQ(DailyRewards::day(), 1);
}

TEST_F(DailyRewardsTest, AnUnreadableTimestampCountsAsAbsent) {
  SetLocal(2024, 2, 2, 12);
  const DateTime today = Now();
  // The whole text must be a number that fits. std::stoll alone would accept "12x" and " 5",
  // stopping at the letter or skipping the space; the last text is too large for 64 bits.
  for (const char* text : {"", "abc", "12x", " 5", "99999999999999999999999"}) {
    device.store.SetString(DailyRewards::kTimestampKey, text);
    EXPECT_FALSE(DailyRewards::timestamp()) << text;
    EXPECT_TRUE(DailyRewards::Check(data(), today)) << text;
  }
  // An integer under this key is the wrong type, since the timestamp is kept as text.
  device.store.SetInt(DailyRewards::kTimestampKey, 5);
  EXPECT_FALSE(DailyRewards::timestamp());
  // ... and like an absent one, it is replaced by the install day.
  DailyRewards::StampInstallDay(today);
  EXPECT_FALSE(DailyRewards::Check(data(), today));
  // A readable one stays.
  DailyRewards::StampInstallDay(today.AddDays(3));
  // The second stamp was three days later, so finding today's date shows that it did not overwrite
  // the first.
  EXPECT_EQ(DailyRewards::timestamp()->Date(), today.Date());
}

TEST_F(DailyRewardsTest, TheTimestampIsTheDecimalBinaryFormOfALocalTime) {
  SetLocal(2024, 7, 4, 15, 30);
  DailyRewards::ClaimDay(data(), Now());
  // The stored text is the 64-bit ToBinary value in base 10. That form carries the kind as well as
  // the time, so the value reads back as local without any further key.
  const std::string text = device.store.GetString(DailyRewards::kTimestampKey);
  const DateTime back = DateTime::FromBinary(std::stoll(text));
  EXPECT_EQ(back.Kind(), DateTimeKind::Local);
  EXPECT_EQ(back, Now());
  EXPECT_EQ(std::stoll(text), Now().ToBinary());
}

TEST_F(DailyRewardsTest, AClaimIsSavedWithWhatItPaid) {
  SetLocal(2024, 5, 1, 8);
  device.store.SetInt(DailyRewards::kDayKey, 22);  // the next claim is day 23: 50 crystals
  // Commits the prepared day first, so that the count taken next rises by the claim's own commit
  // alone.
  device.store.Save();
  const int before = device.store.commits;
  DailyRewards::ClaimDay(data(), Now());
  // One commit holds the claim and the state that paid it; the process dies after it.
  EXPECT_EQ(device.store.commits, before + 1);
  // Nothing is saved between the claim and this restart, so the balance and the day must both come
  // from that one commit.
  Start();
  EXPECT_EQ(data().crystals, 50);
  EXPECT_EQ(DailyRewards::day(), 23);
}

TEST_F(DailyRewardsTest, DaysOutsideTheCalendarPayNothing) {
  // Day 1 is on the calendar but is listed here too, because it has no reward; the paying days are
  // 2 to 25.
  for (int32_t day : {-1, 0, 1, 26, 1000}) EXPECT_EQ(DailyReward::ForDay(day, 0).kind, Kind::Nothing) << day;
}

TEST_F(DailyRewardsTest, WithTwoWorldsThePlantWaitsForTheChoiceAcrossARestart) {
  // A second owned world is what makes the claim ask. With one world the plant is inserted at
  // once.
  data().worlds->set(1, std::make_shared<GameData_World>());
  SetLocal(2024, 5, 1, 8);
  // The next claim is day 5, the first plant day of the first cycle.
  device.store.SetInt(DailyRewards::kDayKey, 4);
  const auto c = DailyRewards::ClaimDay(data(), Now());
  ASSERT_EQ(c.reward.kind, Kind::SpecialPlant);
  EXPECT_TRUE(c.choosingWorld);
  EXPECT_FALSE(Listed(PlantType::SilverDollarPlant, 0));
  EXPECT_FALSE(Listed(PlantType::SilverDollarPlant, 1));
  ASSERT_TRUE(DailyRewards::pending());
  EXPECT_EQ(DailyRewards::pending()->plant->type, PlantType::SilverDollarPlant);
  // World 0 is what the pending entry holds until a choice is stored over it.
  EXPECT_EQ(DailyRewards::pending()->world, 0);
  DailyRewards::SetPendingWorld(1);
  EXPECT_FALSE(device.store.HasPendingChanges());
  // The process dies here; the next start finds the claim and its choice.
  Start();
  ASSERT_TRUE(DailyRewards::pending());
  // Returns the world that received the plant, or nullopt when nothing was granted.
  EXPECT_EQ(DailyRewards::GrantPending(data()), 1);
  EXPECT_TRUE(Listed(PlantType::SilverDollarPlant, 1));
  EXPECT_FALSE(Listed(PlantType::SilverDollarPlant, 0));
  EXPECT_FALSE(DailyRewards::pending());
  EXPECT_EQ(DailyRewards::GrantPending(data()), std::nullopt) << "granted once";
  // The insertion was saved with the pending keys' removal.
  Start();
  EXPECT_TRUE(Listed(PlantType::SilverDollarPlant, 1));
  EXPECT_FALSE(DailyRewards::pending());
}

TEST_F(DailyRewardsTest, APendingPlantForAWorldNotOwnedGoesToTheWorldPlayed) {
  data().worlds->set(1, std::make_shared<GameData_World>());
  device.store.SetInt(DailyRewards::kPendingPlantKey, static_cast<int32_t>(PlantType::MothOrchid));
  // The state holds worlds 0 and 1 but not 2, so the grant falls back to world 0.
  device.store.SetInt(DailyRewards::kPendingWorldKey, 2);
  EXPECT_EQ(DailyRewards::GrantPending(data()), 0);
  EXPECT_TRUE(Listed(PlantType::MothOrchid, 0));
  // A kind the catalogue does not hold is dropped.
  device.store.SetInt(DailyRewards::kPendingPlantKey, 99999);
  EXPECT_EQ(DailyRewards::GrantPending(data()), std::nullopt);
  // The key must go even though nothing was granted, or the same unknown kind would still be
  // pending at the next start.
  EXPECT_FALSE(device.store.HasKey(DailyRewards::kPendingPlantKey));
}

TEST_F(DailyRewardsTest, APlantAlreadyInTheWorldIsNotInsertedTwice) {
  const PlantInfo& kind = *PlantInfoManager::GetSpecialPlantInfo(PlantType::SilverDollarPlant);
  // Puts the day 5 plant in the list beforehand; the claim below then pays that same plant and the
  // list must keep its size.
  PlantInfoManager::InsertPlantInfoValue(kind, 0);
  const size_t before = PlantInfoManager::GetPlantInfos(0)->size();
  device.store.SetInt(DailyRewards::kDayKey, 4);
  DailyRewards::ClaimDay(data(), Now());
  EXPECT_EQ(PlantInfoManager::GetPlantInfos(0)->size(), before);
}

TEST_F(DailyRewardsTest, OwnedWorldsAreThoseTheStateHolds) {
  EXPECT_EQ(DailyRewards::OwnedWorlds(data()), std::vector<int32_t>({0}));
  data().worlds->set(2, std::make_shared<GameData_World>());
  data().worlds->set(7, std::make_shared<GameData_World>());  // no such world in the catalogue
  data().worlds->set(1, nullptr);
  // World 7 is left out because the catalogue lacks it, and world 1 because its slot is null. The
  // result holds world indices, not a count, so a gap is allowed.
  EXPECT_EQ(DailyRewards::OwnedWorlds(data()), std::vector<int32_t>({0, 2}));
}

}  // namespace
}  // namespace verdelle
