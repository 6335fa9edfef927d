// The port of the per-key legacy layout.
#include "core/GameDataPort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/Device.h"

namespace verdelle {
namespace {

// Fills a memory store with the single keys of the legacy layout, runs GameDataPort::Build on it
// and compares the records that come out. Keys that are absent, of another type or unreadable give
// defaults, so the tests set just the keys they are about. Build reads the store and returns a new
// state each time, which lets a test change some keys and build again. The time zone is fixed
// because one test converts local times.
class GameDataPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
  }
  TestDevice device;
  KeyValueStore& store = device.store;
};

// Returns the keys in the map's own order, unsorted, so that a comparison also checks the order of
// insertion.
std::vector<int32_t> Keys(const InsertionMap<int32_t, std::optional<PlantList>>& m) {
  std::vector<int32_t> k;
  for (const auto& e : m) k.push_back(e.first);
  return k;
}

TEST_F(GameDataPortTest, EmptyStoreGivesTheNewGameRecords) {
  auto d = GameDataPort::Build(store);
  ASSERT_TRUE(d->worlds && d->islands);
  ASSERT_EQ(d->worlds->size(), 1u);
  const GameData_World* w = d->World(0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->floors, 3);
  EXPECT_EQ(w->OOWTimestamp, device.clock.UtcNow());
  EXPECT_EQ(w->OOWTimestamp.Kind(), DateTimeKind::Utc);
  ASSERT_EQ(Keys(*w->plants), std::vector<int32_t>{0});
  const PlantList& seed = *(*w->plants->get(0));
  // A new game has exactly one plant entry, at floor 0 and place 0, with level 0 and not yet
  // planted.
  ASSERT_EQ(seed.size(), 1u);
  EXPECT_EQ(seed[0]->floor, 0);
  EXPECT_EQ(seed[0]->place, 0);
  EXPECT_EQ(seed[0]->index, 0);
  EXPECT_EQ(seed[0]->level, 0);
  EXPECT_FALSE(seed[0]->planted);
  EXPECT_EQ(seed[0]->value, 0);

  const GameData_Island* island = d->Island(0);
  ASSERT_NE(island, nullptr);
  EXPECT_EQ(island->bubbles, 0);
  EXPECT_EQ(island->bubbleType, BubbleType::Green);
  EXPECT_EQ(d->world, 0);
  EXPECT_EQ(d->level, 1);
  EXPECT_EQ(d->levelValue, 0);
  EXPECT_EQ(d->levelValueMax, 500);
  EXPECT_EQ(d->crystals, 0);
  EXPECT_EQ(d->crystals_spent, 0);
  EXPECT_TRUE(d->hasVibrations);
  EXPECT_TRUE(d->dailyRewardsEnabled);
  EXPECT_FALSE(d->isNightMode || d->askedForNotifications || d->GDPRAccepted || d->userRated || d->tutorialShowed);
  EXPECT_EQ(d->firstLaunchTime, DateTime::MinValue());
  // The owned-index lists are the repairs' to fill.
  EXPECT_FALSE(d->shelvesBought.has_value());
}

TEST_F(GameDataPortTest, BoostersFollowTheTable) {
  // The old key names follow no single pattern: offline earnings has a level key of its own, while
  // the other three are numbered. The reload booster gets no key here and comes out at level 0.
  store.SetInt("offlineEarnings-level", 4);
  store.SetInt("BoosterButton-freeUpgradeOffline", 1);
  store.SetInt("booster1", 7);
  store.SetInt("BoosterButton-freeUpgrade1", 2);  // only 1 is true
  store.SetInt("booster2", 9);
  store.SetInt("booster3", 11);
  store.SetInt("BoosterButton-freeUpgrade3", 1);
  auto d = GameDataPort::Build(store);
  const GameData_Island& i = *d->Island(0);
  // The rows hold references to the pointers inside the island, so d must stay alive and unchanged
  // until the loop is done.
  struct Row {
    const std::shared_ptr<GameData_Booster>& booster;
    BoosterType type;
    const char* key;
    int32_t level;
    bool freeUpgrade;
  } rows[] = {
      {i.reloadBoosters, BoosterType::ReloadBoosters, "reloadBoosters-island0", 0, false},
      {i.offlineEarnings, BoosterType::OfflineEarnings, "offlineEarnings-island0", 4, true},
      {i.fertilizer, BoosterType::Fertilizer, "fertilizer-island0", 7, false},
      {i.watering, BoosterType::Watering, "watering-island0", 9, false},
      {i.repellant, BoosterType::Repellant, "repellant-island0", 11, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    ASSERT_TRUE(r.booster);
    EXPECT_EQ(r.booster->type, r.type);
    EXPECT_EQ(r.booster->key, r.key);
    EXPECT_EQ(r.booster->level, r.level);
    EXPECT_EQ(r.booster->freeUpgrade, r.freeUpgrade);
    EXPECT_EQ(r.booster->activated, DateTime::MinValue());
  }
  auto fresh = GameDataPort::NewBooster(BoosterType::Fertilizer);
  // A booster made without any stored level starts at 1.
  EXPECT_EQ(fresh->level, 1);
}

TEST_F(GameDataPortTest, IntegerKeysAndBooleansTrueOnlyForOne) {
  struct Row {
    int32_t stored;
    bool expected;
  } rows[] = {{0, false}, {1, true}, {2, false}, {-1, false}};
  // The rows overwrite the same six integer keys, and a fresh Build reads them, so no value of an
  // earlier row remains.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored);
    for (const char* key :
         {"isNightMode", "vibrations", "askedForPermission", "agreed_gdpr", "user_rated", "tutorialShowed"}) {
      store.SetInt(key, r.stored);
    }
    auto d = GameDataPort::Build(store);
    EXPECT_EQ(d->isNightMode, r.expected);
    EXPECT_EQ(d->hasVibrations, r.expected);
    EXPECT_EQ(d->askedForNotifications, r.expected);
    EXPECT_EQ(d->GDPRAccepted, r.expected);
    EXPECT_EQ(d->userRated, r.expected);
    EXPECT_EQ(d->tutorialShowed, r.expected);
  }
  store.SetInt("rateShow_count", 5);
  store.SetInt("floors", 6);
  store.SetInt("level", 23);
  store.SetInt("crystals", 140);
  store.SetInt("crystals_spent", 60);
  store.SetString("level", "23");  // a value of another type reads as the default
  auto d = GameDataPort::Build(store);
  EXPECT_EQ(d->rateShowCount, 5);
  EXPECT_EQ(d->World(0)->floors, 6);
  // The text "23" replaced the integer 23 under the same key. It is not converted, so the level
  // falls back to 1.
  EXPECT_EQ(d->level, 1);
  EXPECT_EQ(d->crystals, 140);
  EXPECT_EQ(d->crystals_spent, 60);
}

TEST_F(GameDataPortTest, DateTimesFromTheirBinaryForm) {
  const DateTime utc = DateTime::FromCivilOrMin(2021, 7, 1, 8, 30, 0, DateTimeKind::Utc);
  // Berlin is two hours ahead of UTC in July, so 10:30 local is the same moment as the 08:30
  // above. The binary form carries the kind, which lets the port turn the local time into UTC.
  const DateTime local = DateTime::FromCivilOrMin(2021, 7, 1, 10, 30, 0, DateTimeKind::Local);  // 08:30 UTC
  store.SetString("firstLaunchTime", std::to_string(utc.ToBinary()));
  store.SetString("offlineEarnings-timestamp", std::to_string(local.ToBinary()));
  auto d = GameDataPort::Build(store);
  EXPECT_EQ(d->firstLaunchTime, utc);
  EXPECT_EQ(d->firstLaunchTime.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(d->World(0)->OOWTimestamp, utc);
  EXPECT_EQ(d->World(0)->OOWTimestamp.Kind(), DateTimeKind::Utc);

  store.SetString("firstLaunchTime", "not a number");
  store.SetString("offlineEarnings-timestamp", "");
  d = GameDataPort::Build(store);
  // The two times have different fallbacks: an unreadable first launch becomes the minimum value,
  // while the world's timestamp becomes the current time.
  EXPECT_EQ(d->firstLaunchTime, DateTime::MinValue());
  EXPECT_EQ(d->World(0)->OOWTimestamp, device.clock.UtcNow());
}

TEST_F(GameDataPortTest, LegacyAmounts) {
  // Both amounts are read by the same rules and differ just for NaN, where each has its own fixed
  // replacement. Spaces around the number, a sign, an exponent and a missing leading zero are
  // accepted. A comma, an inner space, hexadecimal, "inf" and a number too large for a double give
  // 0, not a partial value such as 1 from "1,5".
  struct Row {
    const char* text;
    double bubbles;
    double levelValue;
  } rows[] = {
      {"NaN", 104054280.0, 100000000.0},
      {"12.5", 12.5, 12.5},
      {"  7 ", 7, 7},
      {"-3", -3, -3},
      {"+2", 2, 2},
      {"1.5E+20", 1.5e20, 1.5e20},
      {"1e-05", 1e-05, 1e-05},
      {".5", 0.5, 0.5},
      {"1,5", 0, 0},
      {"1 000", 0, 0},
      {"abc", 0, 0},
      {"", 0, 0},
      {"inf", 0, 0},
      {"0x10", 0, 0},
      {"1e999", 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    store.SetString("bubbles", r.text);
    store.SetString("levelValue", r.text);
    auto d = GameDataPort::Build(store);
    EXPECT_EQ(d->Island(0)->bubbles, r.bubbles);
    EXPECT_EQ(d->levelValue, r.levelValue);
  }
  store.SetString("bubbles", "Infinity");
  // The full word is read as infinite and passes through, unlike "inf" or an overflowing number in
  // the table.
  EXPECT_TRUE(std::isinf(GameDataPort::Build(store)->Island(0)->bubbles));
}

TEST_F(GameDataPortTest, PlantDatasGroupedByKindInFirstAppearanceOrder) {
  store.SetString("plantDatas", R"({"list":[{"floor":1,"place":2,"index":5,"level":9,"plantNumber":1,"planterColor":3,)"
                                R"("pattern":1,"planted":true,"value":2.5},)"
                                R"({"index":0,"Level":4},null,7,)"
                                R"({"index":5,"level":"x","place":3,"value":"NaN","planted":1}]})");
  auto d = GameDataPort::Build(store);
  const auto& plants = *d->World(0)->plants;
  // Kind 5 appears first in the list, so it comes before 0. The null and the 7 are no plant
  // entries and are skipped, and the last entry joins the existing list for kind 5, giving it two
  // plants.
  ASSERT_EQ(Keys(plants), (std::vector<int32_t>{5, 0}));
  const PlantList& five = **plants.get(5);
  ASSERT_EQ(five.size(), 2u);
  EXPECT_EQ(five[0]->floor, 1);
  EXPECT_EQ(five[0]->place, 2);
  EXPECT_EQ(five[0]->level, 9);
  EXPECT_EQ(five[0]->plantNumber, 1);
  EXPECT_EQ(five[0]->planterColor, 3);
  EXPECT_EQ(five[0]->pattern, 1);
  EXPECT_TRUE(five[0]->planted);
  EXPECT_EQ(five[0]->value, 2.5);
  // Members of the wrong type keep their defaults.
  EXPECT_EQ(five[1]->place, 3);
  // The word "x" is no number and the 1 for planted is no boolean, so both members keep their
  // defaults while the place beside them is still read.
  EXPECT_EQ(five[1]->level, 0);
  EXPECT_FALSE(five[1]->planted);
  // A quoted NaN is accepted as a number here and stays NaN; the fixed amounts for bubbles and
  // levelValue do not apply to plants.
  EXPECT_TRUE(std::isnan(five[1]->value));
  EXPECT_EQ((**plants.get(0))[0]->level, 4);  // member names also match ignoring case
}

TEST_F(GameDataPortTest, PlantDatasEdgeCases) {
  // Text that is no JSON object, the array included, gives the seed plant of a new game. An object
  // whose list is empty, absent or null gives no plants at all, not even the seed.
  struct Row {
    const char* text;
    size_t kinds;  // 1 with the one seed plant
    bool seed;
  } rows[] = {
      {"", 1, true},
      {"{not json", 1, true},
      {"[1,2]", 1, true},
      {R"({"list":[]})", 0, false},
      {R"({"other":[]})", 0, false},
      {R"({"list":null})", 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    store.SetString("plantDatas", r.text);
    auto d = GameDataPort::Build(store);
    const auto& plants = *d->World(0)->plants;
    EXPECT_EQ(plants.size(), r.kinds);
    if (r.seed) {
      EXPECT_EQ((**plants.get(0)).size(), 1u);
    }
  }
}

TEST_F(GameDataPortTest, NeverChangesTheLegacyKeys) {
  store.SetString("bubbles", "NaN");
  store.SetInt("booster1", 3);
  store.SetString("plantDatas", R"({"list":[{"index":2}]})");
  // Settles the test's own writes, so that a pending change seen after Build would have to come
  // from Build.
  ASSERT_TRUE(store.Save());
  const auto keys = store.Keys();
  GameDataPort::Build(store);
  EXPECT_EQ(store.Keys(), keys);
  EXPECT_FALSE(store.HasPendingChanges());
  // The port replaces NaN in the state it returns; the stored text stays as it was, so a later
  // port reads the same input.
  EXPECT_EQ(store.GetString("bubbles"), "NaN");
}

}  // namespace
}  // namespace verdelle
