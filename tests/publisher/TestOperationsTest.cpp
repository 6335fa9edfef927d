// The test panel's state changes: number parsing, levels, crystals, the calendar and boosters.
#include "publisher/TestOperations.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "core/GameData.h"
#include "core/Timer.h"
#include "events/DailyRewards.h"
#include "platform/Device.h"
#include "platform/KeyValueStore.h"

namespace verdelle {
namespace {

// Exercises the test panel's operations, which take typed text or amounts and change a GameData,
// the daily calendar or the store directly. Text goes through a parser that turns whatever it
// cannot read into zero. Levels and crystals are 32-bit, so larger results are held at the 32-bit
// maximum instead of wrapping around. Operations that depend on time are handed the current time
// by the caller.
TEST(TestOperationsTest, ParsesDecimalNumbersAndCountsTheRestAsZero) {
  // Surrounding spaces are allowed, but a sign, a fraction or trailing letters make the whole text
  // zero. The largest 64-bit number is still read, and one more gives zero rather than the
  // maximum.
  struct Case {
    const char* text;
    int64_t value;
  };
  // clang-format off
  const Case cases[] = {{"42", 42},  {" 7 ", 7}, {"abc", 0}, {"", 0}, {"-5", 0}, {"12x", 0},
                        {"3.5", 0},  {"0", 0},   {"9223372036854775807", std::numeric_limits<int64_t>::max()},
                        {"9223372036854775808", 0}};
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(TestOperations::Parse(c.text), c.value) << c.text;
}

TEST(TestOperationsTest, ChangedLevelSetsTheNumberAndZeroForText) {
  GameData data;
  data.level = 8;
  TestOperations::ChangedLevel(data, "25");
  EXPECT_EQ(data.level, 25);
  TestOperations::ChangedLevel(data, "abc");
  EXPECT_EQ(data.level, 0);
  // This number fits in 64 bits, so it parses, and is then cut to 2147483647 for the level.
  TestOperations::ChangedLevel(data, "99999999999");
  EXPECT_EQ(data.level, std::numeric_limits<int32_t>::max());
}

TEST(TestOperationsTest, TenLevelsMoreStartTheNewLevelFromZero) {
  GameData data;
  data.level = 3;
  // Progress within the old level, set so that its reset to zero can be seen.
  data.levelValue = 1234;
  TestOperations::Add10Levels(data);
  EXPECT_EQ(data.level, 13);
  EXPECT_EQ(data.levelValue, 0);
  EXPECT_NEAR(data.levelValueMax, 44501.11, 0.01);
  // Ten more would pass the 32-bit limit by seven, so the level stops at the maximum.
  data.level = std::numeric_limits<int32_t>::max() - 3;
  TestOperations::Add10Levels(data);
  EXPECT_EQ(data.level, std::numeric_limits<int32_t>::max());
}

TEST(TestOperationsTest, CrystalsSaturate) {
  GameData data;
  data.crystals = 100;
  TestOperations::AddCrystal(data, 50);
  EXPECT_EQ(data.crystals, 150);
  // Adding this to 150 would overflow even 64 bits, so the limit has to be applied without forming
  // the plain sum.
  TestOperations::AddCrystal(data, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(data.crystals, std::numeric_limits<int32_t>::max());
  // A negative amount takes nothing away here; a plain addition would give 2147483637.
  TestOperations::AddCrystal(data, -10);
  EXPECT_EQ(data.crystals, std::numeric_limits<int32_t>::max());
}

TEST(TestOperationsTest, TheCalendarIsDueOnTheDayGiven) {
  TestDevice device;
  GameData data;
  const DateTime now = device.clock.Now();
  // The calendar is set to day 7 with its last claim dated one day back, which makes Check report
  // a reward as due at the same moment.
  TestOperations::ChangedDailyRewards("7", now);
  EXPECT_EQ(DailyRewards::day(), 7);
  ASSERT_TRUE(DailyRewards::timestamp());
  EXPECT_EQ(*DailyRewards::timestamp(), now.AddDays(-1));
  EXPECT_TRUE(DailyRewards::Check(data, now));
}

TEST(TestOperationsTest, TheShopCountsAsRevealedAMinuteAgo) {
  GameData data;
  const DateTime now = DateTime::FromCivilOrMin(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
  TestOperations::RevealShop(data, now);
  // Noon becomes 11:59:00 on the same day.
  EXPECT_EQ(data.shopRevealedTime, now - TimeSpan::FromMinutes(1));
}

TEST(TestOperationsTest, ResetAllDeletesOnlyTheSaveFilesAndEmptiesTheStore) {
  TestDevice device;
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("verdelle-reset-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Two save files and one unrelated file, so the test sees both what is removed and what is left.
  for (const char* name : {"GameData.bin", "JsonDataBackup.bin", "keep.txt"}) std::ofstream(dir / name) << "x";
  MemoryStore store;
  store.SetInt("Sound", 0);
  store.Save();
  // Besides clearing files and store, the call returns a new GameData for the caller to use, at
  // level 1 and without crystals.
  const auto fresh = TestOperations::ResetAll(store, dir.string());
  EXPECT_FALSE(fs::exists(dir / "GameData.bin"));
  EXPECT_FALSE(fs::exists(dir / "JsonDataBackup.bin"));
  EXPECT_TRUE(fs::exists(dir / "keep.txt"));
  EXPECT_FALSE(store.HasKey("Sound"));
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->level, 1);
  EXPECT_EQ(fresh->crystals, 0);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace verdelle
