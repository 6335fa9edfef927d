// The configuration record: load order, backup, document acceptance and the
// A/B lottery.
#include "services/ZarnJsonData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/MyLog.h"
#include "platform/Device.h"
#include "platform/EmbeddedAssets.h"
#include "platform/PlatformServices.h"
#include "services/ABTests.h"

namespace verdelle {
namespace {

using Json = nlohmann::ordered_json;

// Drives the static ZarnJsonData record through first starts, restarts, documents and A/B draws on
// a seeded fake device, then checks the values in force. A typical test loads the backup, hands
// over a document with ParseData or LoadDocument, and reads the typed record, the raw JSON and the
// stored backup. Because the record is static, SetUp and TearDown both reset it, while the device
// store belongs to the fixture and outlives a reset. Restart uses that difference to imitate a
// second start of the same installation. Log lines and analytics events are collected on the side,
// so that skipped overrides and joined variants can be seen.
class ZarnJsonDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZarnJsonData::Reset();
    // The sink captures this fixture, so TearDown has to put the previous one back before log is
    // destroyed.
    previousSink_ = MyLog::SetSink([this](LogSeverity, const std::string& line) { log.push_back(line); });
  }
  // The variants joined, as analytics was told.
  std::vector<std::string> Joined() const {
    std::vector<std::string> out;
    for (const auto& e : platform.analytics.events) {
      // Events without parameters are passed over here, before the optional is dereferenced below.
      if (e.name != "JoinPanel" || !e.parameters) continue;
      for (const auto& [name, value] : *e.parameters)
        if (name == "Panel") out.push_back(std::get<std::string>(value));
    }
    return out;
  }

  void TearDown() override {
    MyLog::SetSink(previousSink_);
    ZarnJsonData::Reset();
  }

  // A fresh process on the same installation: statics gone, store kept.
  void Restart() {
    // The reset comes first so that whatever is in force afterwards can have come only from the
    // store or the built-in values.
    ZarnJsonData::Reset();
    ZarnJsonData::LoadBackupData();
  }

  static Json Doc(const char* text) { return Json::parse(text); }

  TestDevice device{7};
  TestPlatformServices platform;
  std::vector<std::string> log;
  MyLog::Sink previousSink_;
};

TEST_F(ZarnJsonDataTest, FirstStartWithoutDocumentUsesBuiltInDefaults) {
  ZarnJsonData::LoadBackupData();
  // A name without a resource makes LoadDocument finish without a document, which leaves the
  // built-in values in force.
  ZarnJsonData::localData = "no_such_document";
  ZarnJsonData::LoadDocument();
  const auto& d = ZarnJsonData::data.Defaults;
  EXPECT_FALSE(ZarnJsonData::isDownloading);
  EXPECT_FALSE(d.Daily_Rewards);
  EXPECT_FALSE(d.Flying_Bonus);
  EXPECT_FALSE(d.Valentine_Event || d.Halloween_Event || d.Christmas_Event);
  EXPECT_FALSE(d.Customization_Enable);
  EXPECT_FALSE(d.Decoration_Enable);
  EXPECT_FALSE(d.FTUE_Enable);
  EXPECT_EQ(d.Shop_Lvl_Unlock, 5);
  EXPECT_FLOAT_EQ(d.Booster_Prices, 1.0f);
  // Built-in values alone are not an accepted document, so no backup may be written for them.
  EXPECT_FALSE(device.store.HasKey("json_data_backup"));
}

TEST_F(ZarnJsonDataTest, GardenerFlagSwitchesGardenerOnOnlyWithoutBackup) {
  device.store.SetInt("ABTest.gardener_visible", 1);
  ZarnJsonData::LoadBackupData();
  EXPECT_TRUE(ZarnJsonData::data.Defaults.Gardener);
  // The flag has to reach the raw JSON as well as the typed record, or the two would disagree.
  EXPECT_TRUE(ZarnJsonData::data_raw["Defaults"]["Gardener"].get<bool>());

  // The flag is still 1 in the store, so Gardener going off shows that a readable backup outranks
  // it.
  device.store.SetString("json_data_backup", R"({"Defaults":{"Gardener":false}})");
  Restart();
  EXPECT_FALSE(ZarnJsonData::data.Defaults.Gardener);
}

TEST_F(ZarnJsonDataTest, BackupRestoresTheAcceptedDocument) {
  ZarnJsonData::LoadBackupData();
  ZarnJsonData::ParseData(Doc(R"({"Defaults":{"Shop_Lvl_Unlock":3,"Unknown":1},"Extra":true})"));
  // The backup keeps the names the record does not know, and in the document's order, which
  // ordered_json preserves.
  EXPECT_EQ(device.store.GetString("json_data_backup"),
            R"({"Defaults":{"Shop_Lvl_Unlock":3,"Unknown":1},"Extra":true})");
  // A commit shows that the backup was saved, not merely set in memory.
  EXPECT_GT(device.store.commits, 0);

  Restart();
  EXPECT_EQ(ZarnJsonData::data.Defaults.Shop_Lvl_Unlock, 3);
  EXPECT_TRUE(ZarnJsonData::data_raw["Extra"].get<bool>());
}

TEST_F(ZarnJsonDataTest, UnusableBackupsFallBackToDefaults) {
  // Not JSON: counts as absent, so the gardener flag applies and nothing is written.
  device.store.SetString("json_data_backup", "{not json");
  device.store.SetInt("ABTest.gardener_visible", 1);
  Restart();
  EXPECT_TRUE(ZarnJsonData::data.Defaults.Gardener);
  EXPECT_EQ(device.store.GetString("json_data_backup"), "{not json");

  // JSON without a record: defaults, and the backup is rewritten with them.
  device.store.SetString("json_data_backup", "[1,2]");
  Restart();
  // The gardener flag is still 1, yet it is not applied: text that parses counts as a backup even
  // when it holds no record.
  EXPECT_FALSE(ZarnJsonData::data.Defaults.Gardener);
  const Json rewritten = Json::parse(device.store.GetString("json_data_backup"));
  EXPECT_EQ(rewritten["Defaults"]["Shop_Lvl_Unlock"], 5);
}

TEST_F(ZarnJsonDataTest, DocumentWithoutDefaultsIsIgnored) {
  ZarnJsonData::LoadBackupData();
  ZarnJsonData::ParseData(Doc(R"({"Defaults":{"Flying_Bonus":true}})"));
  int raised = 0;
  auto sub = ZarnJsonData::onValueChange.Subscribe([&] { ++raised; });
  // All four texts are valid JSON, so they are refused for their shape: no Defaults, Defaults that
  // is not an object, null, and an array.
  for (const char* text : {R"({"ABTests":[]})", R"({"Defaults":7})", "null", "[]"}) ZarnJsonData::ParseData(Doc(text));
  // The value from the earlier document survives, so a refused one must not reset the record on
  // its way out.
  EXPECT_TRUE(ZarnJsonData::data.Defaults.Flying_Bonus);
  EXPECT_EQ(raised, 0);
}

TEST_F(ZarnJsonDataTest, GardenerAndMapStayOnOnceOn) {
  ZarnJsonData::LoadBackupData();
  ZarnJsonData::ParseData(Doc(R"({"Defaults":{"Map":true,"Gardener":true,"Flying_Bonus":true}})"));
  // This document turns all three off, but only Flying_Bonus follows; Map and Gardener are one-way
  // switches across documents.
  ZarnJsonData::ParseData(Doc(R"({"Defaults":{"Map":false,"Gardener":false,"Flying_Bonus":false}})"));
  EXPECT_TRUE(ZarnJsonData::data.Defaults.Map);
  EXPECT_TRUE(ZarnJsonData::data.Defaults.Gardener);
  EXPECT_FALSE(ZarnJsonData::data.Defaults.Flying_Bonus);
}

TEST_F(ZarnJsonDataTest, UnreadableOrMalformedResourceKeepsConfiguration) {
  ZarnJsonData::LoadBackupData();
  // The value 20 differs from the built-in 15, so a silent fall back to defaults would show in the
  // checks below.
  ZarnJsonData::ParseData(Doc(R"({"Defaults":{"HC_Multiply":20}})"));
  {
    ZarnJsonData::localData = "no_such_document";
    ZarnJsonData::LoadDocument();
    EXPECT_FALSE(ZarnJsonData::isDownloading);
    EXPECT_EQ(ZarnJsonData::data.Defaults.HC_Multiply, 20);
    ZarnJsonData::localData = "verdelle_live";
  }
  {
    // This reader does find a text, but one that does not parse, so it takes a different failure
    // path from the missing resource above.
    SeamBinding oops =
        ZarnJsonData::readTextResource.Bind([](const std::string&) { return std::optional<std::string>("{oops"); });
    ZarnJsonData::LoadDocument();
    // A failed load must lower the flag too, just as a successful one does.
    EXPECT_FALSE(ZarnJsonData::isDownloading);
    EXPECT_EQ(ZarnJsonData::data.Defaults.HC_Multiply, 20);
  }
}

TEST_F(ZarnJsonDataTest, ShippedDocumentIsAcceptedAndNotifies) {
  const auto text = EmbeddedAssets::Find("verdelle_live.json");
  ASSERT_TRUE(text.has_value());
  // Checked apart from the load, so that a shipped file which no longer fits the record is
  // reported here and not as a wrong flag further down.
  ASSERT_TRUE(ZarnJsonData_Root::FromJson(Json::parse(*text)).has_value());
  ZarnJsonData::LoadBackupData();
  int raised = 0;
  auto sub = ZarnJsonData::onValueChange.Subscribe([&] { ++raised; });
  ZarnJsonData::LoadDocument();
  EXPECT_EQ(raised, 1);
  // Both flags are off in the built-in defaults, so finding them on proves that the values came
  // from the document.
  EXPECT_TRUE(ZarnJsonData::data.Defaults.Daily_Rewards);
  EXPECT_TRUE(ZarnJsonData::data.Defaults.Decoration_Enable);
}

TEST_F(ZarnJsonDataTest, ShippedDefaultsAreTheDeliveredDocumentsAndChangeNothingInForce) {
  ZarnJsonData::ParseData(Doc(R"({"Defaults":{"HC_Multiply":20}})"));
  const ZarnJsonData_Defaults shipped = ZarnJsonData::ShippedDefaults();
  EXPECT_TRUE(shipped.Daily_Rewards);
  EXPECT_TRUE(shipped.Decoration_Enable);
  EXPECT_EQ(ZarnJsonData::data.Defaults.HC_Multiply, 20);
  // The shipped document has this flag on, so seeing it off here shows that ShippedDefaults
  // returned its own record and left the one in force alone.
  EXPECT_FALSE(ZarnJsonData::data.Defaults.Daily_Rewards);
  ZarnJsonData::localData = "no_such_document";
  // Without a readable resource the result equals a default-constructed record.
  EXPECT_EQ(ZarnJsonData::ShippedDefaults().Shop_Lvl_Unlock, ZarnJsonData_Defaults{}.Shop_Lvl_Unlock);
}

// --- conversions of overridden values -------------------------------------------

struct ConversionCase {
  const char* name;
  const char* json;
  // When false, SetField must also fill the error text; when true, it must leave it empty.
  bool stored;
};

// Each row sets one field from one JSON value. Booleans accept numbers and the word true in any
// case, but not other words. Integers accept whole-number text and fractions given as numbers, yet
// refuse the text 7.5 and 3000000000, which is above the 32-bit limit of 2147483647. Floats refuse
// 1e300, since their range ends near 3.4e38. A string field accepts a number but not an object.
TEST_F(ZarnJsonDataTest, OverrideConversions) {
  // clang-format off
  const ConversionCase cases[] = {
      {"Daily_Rewards", "true", true},   {"Daily_Rewards", "\"TRUE\"", true}, {"Daily_Rewards", "2", true},
      {"Daily_Rewards", "0.0", true},    {"Daily_Rewards", "\"yes\"", false}, {"Daily_Rewards", "[true]", false},
      {"HC_Multiply", "7", true},        {"HC_Multiply", "\"7\"", true},      {"HC_Multiply", "6.5", true},
      {"HC_Multiply", "\"7.5\"", false}, {"HC_Multiply", "3000000000", false}, {"HC_Multiply", "null", false},
      {"Booster_Prices", "\"1.5\"", true}, {"Booster_Prices", "2", true},    {"Booster_Prices", "\"x\"", false},
      {"Booster_Prices", "1e300", false}, {"ios_rv", "5", true},            {"ios_rv", "{}", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    // A fresh record and error text for each row keep one case from hiding the failure of the
    // next.
    ZarnJsonData_Defaults d;
    std::string error;
    const auto r = d.SetField(c.name, Json::parse(c.json), &error);
    EXPECT_EQ(r == ZarnJsonData_Defaults::SetResult::Stored, c.stored) << c.name << " " << c.json;
    EXPECT_EQ(error.empty(), c.stored) << c.name << " " << c.json;
  }
  ZarnJsonData_Defaults d;
  d.SetField("HC_Multiply", Json::parse("6.5"));
  // Halves round to the even neighbour: 6.5 gives 6 here, and 7.5 gives 8 below.
  EXPECT_EQ(d.HC_Multiply, 6);
  d.SetField("HC_Multiply", Json::parse("7.5"));
  EXPECT_EQ(d.HC_Multiply, 8);
  d.SetField("Daily_Rewards", Json::parse("\"tRuE\""));
  EXPECT_TRUE(d.Daily_Rewards);
  d.SetField("ios_rv", Json::parse("5"));
  EXPECT_EQ(d.ios_rv, "5");
  d.SetField("Booster_Prices", Json::parse("\"1.5\""));
  EXPECT_FLOAT_EQ(d.Booster_Prices, 1.5f);
  // An unknown name has its own result, so callers can tell it from a value that would not
  // convert.
  EXPECT_EQ(d.SetField("NoSuchField", Json(1)), ZarnJsonData_Defaults::SetResult::UnknownField);
}

TEST_F(ZarnJsonDataTest, RecordRoundTripsThroughJson) {
  ZarnJsonData_Defaults d;
  d.ios_rv = "abc";
  d.Booster_Prices = 1.1f;
  d.Shop_Type = 1;
  // The record goes through text, not just a JSON object, so 1.1f, which has no exact binary form,
  // must survive being printed and read back.
  EXPECT_EQ(ZarnJsonData_Defaults::FromJson(Json::parse(d.ToJson().dump())), d);
  // ios_rv is left out of the JSON until it has been set.
  EXPECT_FALSE(ZarnJsonData_Defaults().ToJson().contains("ios_rv"));
}

// --- A/B tests ---------------------------------------------------------------------

constexpr const char* kTwoVariants = R"({
  "Defaults": {"InABTestsFilter": 100},
  "ABTests": [
    {"id": "one", "panel_size": 1, "values": {"Flying_Bonus": "true", "HC_Multiply": "7"}},
    {"id": "three", "panel_size": 3, "values": {"Flying_Bonus": 1, "HC_Multiply": 9, "Shop_Type": [1], "Bogus": 2}}
  ]})";

// The weights are 1 and 3, so 400 installations should split near 100 to 300. A filter of 100 lets
// all of them into the draw.
TEST_F(ZarnJsonDataTest, LotteryJoinsByWeightOnceAndAppliesValues) {
  int counts[2] = {0, 0};
  for (int install = 0; install < 400; ++install) {
    // Emptying the store makes this a new installation. The device itself stays, so its random
    // source runs on and the draws differ from round to round.
    device.store.DeleteAll();
    platform.analytics.Clear();
    ZarnJsonData::Reset();
    ZarnJsonData::LoadBackupData();
    ZarnJsonData::ParseData(Doc(kTwoVariants));
    const auto joined = Joined();
    ASSERT_EQ(Joined().size(), 1u);
    ++counts[joined[0] == "three" ? 1 : 0];
    // One variant gives the text true and the other the number 1; both convert, so the flag is on
    // whichever was drawn.
    EXPECT_TRUE(ZarnJsonData::data.Defaults.Flying_Bonus);
    EXPECT_EQ(ZarnJsonData::data.Defaults.HC_Multiply, joined[0] == "three" ? 9 : 7);
    // The backup carries the overridden values, not the document.
    const Json backup = Json::parse(device.store.GetString("json_data_backup"));
    EXPECT_EQ(backup["Defaults"]["HC_Multiply"], ZarnJsonData::data.Defaults.HC_Multiply);
  }
  // The expected ratio is 3, and the bounds of 2 and 4 leave room for chance: 300 to 100 passes,
  // since 300 lies between 200 and 400.
  EXPECT_GT(counts[1], 2 * counts[0]);
  EXPECT_LT(counts[1], 4 * counts[0]);
}

TEST_F(ZarnJsonDataTest, JoinedVariantIsKeptAcrossStartsWithoutNewDraw) {
  ZarnJsonData::LoadBackupData();
  ZarnJsonData::ParseData(Doc(kTwoVariants));
  ASSERT_EQ(Joined().size(), 1u);
  const std::string first = Joined()[0];
  const int multiply = ZarnJsonData::data.Defaults.HC_Multiply;
  // The unconvertible entry was skipped with a log line, the others applied.
  if (first == "three") {
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& l) { return l.find("exception: Shop_Type") != std::string::npos; }),
              log.end());
    // The array could not be converted, so the field keeps its built-in 2 while the entries around
    // it still apply.
    EXPECT_EQ(ZarnJsonData::data.Defaults.Shop_Type, 2);
  }

  for (int start = 0; start < 3; ++start) {
    // The store survives the restart, so the variant has to be found there and its values applied
    // again to the new document.
    Restart();
    ZarnJsonData::ParseData(Doc(kTwoVariants));
    EXPECT_EQ(ZarnJsonData::data.Defaults.HC_Multiply, multiply);
  }
  // Analytics was not cleared between starts, so a second draw would show up as a second event.
  EXPECT_EQ(Joined().size(), 1u);
}

TEST_F(ZarnJsonDataTest, StoredVariantNoLongerOfferedIsDropped) {
  ZarnJsonData::LoadBackupData();
  ZarnJsonData::ParseData(Doc(kTwoVariants));
  ASSERT_EQ(Joined().size(), 1u);
  Restart();
  // Neither stored id is on offer any more, so its values must go, including those the backup
  // carried.
  ZarnJsonData::ParseData(Doc(R"({"Defaults":{"InABTestsFilter":100},"ABTests":[{"id":"new","panel_size":5}]})"));
  EXPECT_EQ(ZarnJsonData::data.Defaults.HC_Multiply, 15);
  EXPECT_FALSE(ZarnJsonData::data.Defaults.Flying_Bonus);
  // The new variant has a positive weight, yet nobody joins it: an installation that has drawn
  // once is not drawn again.
  EXPECT_EQ(Joined().size(), 1u);
}

TEST_F(ZarnJsonDataTest, LotteryWithoutPositiveWeightJoinsNobody) {
  // Covers a list whose weights add up to nothing and a list with no variants at all.
  for (const char* tests : {R"([{"id":"a","panel_size":0},{"id":"b","panel_size":-3}])", "[]"}) {
    device.store.DeleteAll();
    ZarnJsonData::Reset();
    ZarnJsonData::LoadBackupData();
    ZarnJsonData::ParseData(
        Json::parse(std::string(R"({"Defaults":{"InABTestsFilter":100},"ABTests":)") + tests + "}"));
    EXPECT_FALSE(ABTests::test_data.has_value());
    // The mark is written even though nobody joined, so an empty draw still leaves its trace in
    // the store.
    EXPECT_EQ(device.store.GetInt("amplitude_trackRandomize"), 1);
  }
  // A negative weight takes no share from the variant after it.
  device.store.DeleteAll();
  ZarnJsonData::Reset();
  ZarnJsonData::ParseData(Doc(
      R"({"Defaults":{"InABTestsFilter":100},"ABTests":[{"id":"neg","panel_size":-5},{"id":"pos","panel_size":1}]})"));
  ASSERT_TRUE(ABTests::test_data.has_value());
  // Summed as they stand, the weights would give -4 and no winner. With the negative one counted
  // as nothing, the total is 1 and pos is drawn.
  EXPECT_EQ(ABTests::test_data->id, "pos");
}

TEST_F(ZarnJsonDataTest, DefaultFilterLetsAboutOneInstallationIn101) {
  int inside = 0;
  for (int install = 0; install < 2020; ++install) {
    device.store.DeleteAll();
    ZarnJsonData::Reset();
    ZarnJsonData::ParseData(Doc(R"({"Defaults":{},"ABTests":[{"id":"a","panel_size":1}]})"));
    // The count means something only because Reset also clears test_data; a variant left from an
    // earlier round would be counted again.
    if (ABTests::test_data) ++inside;
  }
  // One in 101 of 2020 installations is 20, and the limits lie well to both sides of that. The
  // fixed seed makes the result repeatable.
  EXPECT_GT(inside, 5);
  EXPECT_LT(inside, 40);
}

}  // namespace
}  // namespace verdelle
