// Save document: the writer's exact texts, the reader's rules and round trips.
#include "core/SaveDocument.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/Device.h"

namespace verdelle {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The fraction counts ticks of 100 nanoseconds, so 5000000 is half a second. FromCivil's result is
// dereferenced without a check, so the arguments must name a real date and time of day.
DateTime Utc(int y, int mo, int d, int h, int mi, int s, int64_t fraction = 0) {
  return *DateTime::FromCivil({y, mo, d, h, mi, s, fraction}, DateTimeKind::Utc);
}

// Sets the three members that tell boosters apart; freeUpgrade and activated keep their
// construction values.
std::shared_ptr<GameData_Booster> Booster(BoosterType type, const char* key, int32_t level) {
  auto b = std::make_shared<GameData_Booster>();
  b->type = type;
  b->key = key;
  b->level = level;
  return b;
}

// The state a new player has after the port and the repairs.
std::unique_ptr<GameData> NewGameState(DateTime now) {
  auto d = std::make_unique<GameData>();
  d->dailyRewardsEnabled = true;
  d->firstLaunchTime = now;
  auto world = std::make_shared<GameData_World>();
  // The same moment as firstLaunchTime, so the record depends on one argument and its text can be
  // compared exactly.
  world->OOWTimestamp = now;
  auto seed = std::make_shared<PlantData>();
  world->AddPlantData(seed);
  // An optional map has to be emplaced before set can be called on it. An emplaced container is
  // empty, which differs from an optional without a value: the writer gives null for a list that
  // was reset.
  d->worlds.emplace();
  d->worlds->set(0, world);
  auto island = std::make_shared<GameData_Island>();
  // This booster starts at level 0, while the four below start at 1.
  island->reloadBoosters = Booster(BoosterType::ReloadBoosters, "reloadBoosters-island0", 0);
  island->offlineEarnings = Booster(BoosterType::OfflineEarnings, "offlineEarnings-island0", 1);
  island->fertilizer = Booster(BoosterType::Fertilizer, "fertilizer-island0", 1);
  island->watering = Booster(BoosterType::Watering, "watering-island0", 1);
  island->repellant = Booster(BoosterType::Repellant, "repellant-island0", 1);
  d->islands.emplace();
  d->islands->set(0, island);
  d->inventoryItems.emplace();
  d->backgroundsBought = {0, 1};
  d->shelvesBought = {0, 1, 3};
  d->planterColoursBought = {1, 2, 3, 4};
  d->planterPatternsBought = {0, 1};
  d->decorationsBought.emplace();
  return d;
}

// Something of every kind: three worlds, every date-time kind, non-finite
// numbers, nulls inside maps and lists, maps not in key order.
std::unique_ptr<GameData> RichState() {
  // All seven fraction digits are in use, so a reader or writer that dropped the last ones would
  // fail the round trip.
  auto d = NewGameState(Utc(2023, 3, 4, 5, 6, 7, 1234567));
  d->GDPRAccepted = true;
  d->tutorialPlantPosition = {0.1f, -2.5f, 1e-6f};
  d->tutorialPlantsStep = TutorialStep::ClickOnPlant;
  d->tutorialArchiveStep = TutorialStep::MapInfoShowed;
  d->rateShowCount = -7;
  // Only the ticks come from Utc. The kind is set to Local without any conversion, so the clock
  // reading stays 03:04:05.
  d->giftCollectedTime = DateTime(Utc(2024, 1, 2, 3, 4, 5).Ticks(), DateTimeKind::Local);
  d->shopRevealedTime = DateTime(Utc(2024, 2, 29, 23, 59, 59, 5000000).Ticks(), DateTimeKind::Unspecified);
  // Counts down so that world 2 goes into the map before world 1. With world 0 already there and 5
  // added later, the order is 0, 2, 1, 5, and a writer that sorted its keys would be noticed.
  for (int w = 2; w >= 1; --w) {
    auto world = std::make_shared<GameData_World>();
    // One third and two thirds have no short decimal form, so they need 17 digits to come back as
    // the same double.
    world->OOWEarnings = 1.0 / 3 * w;
    world->floors = 5 + w;
    world->shelf = 3 * w;
    for (int i : {14, 2, 9}) {
      auto dec = std::make_shared<DecorationData>();
      dec->index = i;
      // Decoration 9 gets floor -1 and the others a real floor. RichStateRoundTrips relies on
      // this: HasPower is true for 14 and false for 9.
      dec->floor = i == 9 ? -1 : w;
      dec->place = 4;
      dec->planted = true;
      world->AddDecorationData(dec);
    }
    for (int k = 0; k < 6; ++k) {
      auto p = std::make_shared<PlantData>();
      // k % 3 gives the indexes 100, 99, 98 and then the same again, so the six plants form three
      // lists of two, with keys in falling order.
      p->index = 100 - k % 3;
      p->floor = k;
      p->level = 50;
      p->plantNumber = k;
      p->planted = k % 2 == 0;
      p->value = 104054280.0 * k + 0.1;
      world->AddPlantData(p);
    }
    (*world->plants)[7] = std::nullopt;
    (*world->plants)[8] = PlantList{nullptr};
    // Keys 43 and -1 cover a negative number, which has to survive being turned into a JSON member
    // name and back.
    world->plantInfoPositions->set(43, 2);
    world->plantInfoPositions->set(-1, 0);
    d->worlds->set(w, world);
  }
  // A key whose world is null must stay in the map as a null entry, not disappear.
  d->worlds->set(5, nullptr);
  auto& island = *d->Island(0);
  island.bubbles = kNaN;
  island.bubbleType = BubbleType::Purple;
  island.watering->activated = Utc(2024, 5, 1, 0, 0, 0, 1);
  // Ten items with the types 0 to 9, followed by one null, make the 11 entries that the round trip
  // counts.
  for (int i = 0; i < 10; ++i) {
    auto item = std::make_shared<GameData_InventoryItem>();
    item->type = static_cast<InventoryItemType>(i);
    d->inventoryItems->push_back(item);
  }
  d->inventoryItems->push_back(nullptr);
  d->decorationsBought = {14, 2};
  // The list now has no value at all, so it is written as null and not as [].
  d->planterPatternsBought.reset();
  d->level = 412;
  d->levelValue = kInf;
  d->levelValueMax = 2.5e20;
  // The two ends of the 32-bit range: the reader's range check must still let both through.
  d->crystals = std::numeric_limits<int32_t>::max();
  d->crystals_difference = std::numeric_limits<int32_t>::min();
  d->multi_2_activation = Utc(2024, 6, 1, 12, 0, 0);
  d->multi_50_expiration = DateTime::MaxValue();
  // GetAdCount creates the entry with a need of 3 and Got counts one, which gives the countString
  // "1/3" checked below. The next call only creates its entry.
  d->GetAdCount("decoration12", 3)->Got();
  d->GetAdCount("background4", 5);
  (*d->adCounts)["shelf \"6\"\\\n"] = nullptr;
  // The accessor creates the counter in dailyAdCounts if it is not there yet, so this entry comes
  // before "other" in the map.
  d->freeMultiplier()->Got();
  d->GetAdCountDaily("other", 3, 1);
  return d;
}

// Top-level member names of an object in the written text.
std::vector<std::string> Names(const nlohmann::ordered_json& object) {
  // ordered_json keeps members in the order of the text. The plain json type sorts them by name
  // and would hide a wrong order.
  std::vector<std::string> names;
  for (auto it = object.begin(); it != object.end(); ++it) names.push_back(it.key());
  return names;
}

// Reads in binary so that no line ends are translated, then drops the line breaks at the end,
// which a text file may have and the writer's output has not. A file that can't be opened gives an
// empty string, so the comparison fails.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

class SaveDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // The value is copied before setenv runs, because the pointer from getenv may no longer be
    // valid afterwards.
    oldTz_ = tz ? std::optional<std::string>(tz) : std::nullopt;
    // POSIX counts the offset westward, so the minus sign here means a zone ahead of UTC.
    setenv("TZ", "XYZ-05:30", 1);  // a fixed +05:30 zone without daylight saving
    // Makes the C library take up the changed TZ; TearDown needs the same call after putting the
    // old value back.
    tzset();
  }
  void TearDown() override {
    if (oldTz_) {
      setenv("TZ", oldTz_->c_str(), 1);
    } else {
      // A variable that was not set is removed again, since an empty TZ is not the same as none.
      unsetenv("TZ");
    }
    tzset();
  }

  // Reads text that must give a record; warnings go to `warnings_`.
  std::unique_ptr<GameData> ReadOk(std::string_view text) {
    // Read replaces the text in warnings_, so after several reads it holds only the messages of
    // the last one.
    auto r = SaveDocument::Read(text, &warnings_);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_NE(r.data, nullptr);
    // ASSERT macros can't be used in a function that returns a value. After a failed read the
    // caller gets a fresh record instead, so it can go on dereferencing the result without a
    // crash.
    return r.data ? std::move(r.data) : std::make_unique<GameData>();
  }

  TestDevice device_;
  std::string warnings_;
  // Has no value when TZ was not set before the test.
  std::optional<std::string> oldTz_;
};

TEST(SaveDocumentFloatText, DoublesAndFloats) {
  // A double is written with 15 digits if that text reads back as the same number, otherwise with
  // 17. So 0.1 stays "0.1", but 0.1 + 0.2 would shorten to 0.3, a different double, and is written
  // in full. Exponent form starts at 1E+15 and below 0.0001, and a whole number outside it gets
  // ".0".
  const struct {
    double v;
    const char* text;
  } doubles[] = {
      {500.0, "500.0"},
      {104054280.0, "104054280.0"},
      {2.5e20, "2.5E+20"},
      {1e21, "1E+21"},
      {1e-5, "1E-05"},
      {1.5e-5, "1.5E-05"},
      {0.0001, "0.0001"},
      {0.00012, "0.00012"},
      {1e15, "1E+15"},
      {123456789012345.0, "123456789012345.0"},
      {999999999999999.9, "999999999999999.88"},  // rounding to 15 digits would carry into 1E+15
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3, "0.33333333333333331"},
      {-1.5, "-1.5"},
      {-0.0, "-0.0"},
      {0.0, "0.0"},
      {1e300, "1E+300"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {kNaN, "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  // Compares texts and not numbers, because NaN is unequal to itself and -0.0 equals 0.0.
  for (const auto& c : doubles) EXPECT_EQ(SaveDocument::DoubleText(c.v), c.text) << c.text;

  // clang-format off
  const struct {
    float v;
    const char* text;
  } floats[] = {
      {0.1f, "0.1"},           {1.0f / 3, "0.333333343"},      {16777216.0f, "16777216.0"},
      {1e15f, "1E+15"},        {2.5e-5f, "2.5E-05"},           {-0.0f, "-0.0"},
      {3.4028235e38f, "3.40282347E+38"}, {std::numeric_limits<float>::infinity(), "Infinity"},
  };
  // clang-format on
  for (const auto& c : floats) EXPECT_EQ(SaveDocument::FloatText(c.v), c.text) << c.text;
}

TEST_F(SaveDocumentTest, DateTimeTexts) {
  // The ending carries the kind: Z for Utc, an offset for Local and nothing for Unspecified, which
  // is what MinValue and MaxValue have. The fraction loses its trailing zeros, and a zero fraction
  // is left out with its point.
  const struct {
    DateTime t;
    const char* text;
  } cases[] = {
      {DateTime::MinValue(), "0001-01-01T00:00:00"},
      {Utc(2020, 5, 1, 10, 20, 30), "2020-05-01T10:20:30Z"},
      {Utc(2020, 5, 1, 10, 21, 1, 5000000), "2020-05-01T10:21:01.5Z"},
      {Utc(2020, 5, 1, 10, 21, 1, 1), "2020-05-01T10:21:01.0000001Z"},
      {DateTime(Utc(2020, 5, 1, 10, 20, 30).Ticks(), DateTimeKind::Local), "2020-05-01T10:20:30+05:30"},
      {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
  };
  for (const auto& c : cases) {
    GameData d;
    d.giftCollectedTime = c.t;
    const std::string doc = SaveDocument::Write(d);
    // The closing quote is part of the search, so a text with an unexpected fraction or zone after
    // the seconds does not match.
    EXPECT_NE(doc.find(std::string("\"giftCollectedTime\":\"") + c.text + "\""), std::string::npos) << c.text;
    const auto back = ReadOk(doc);
    EXPECT_EQ(back->giftCollectedTime.Ticks(), c.t.Ticks()) << c.text;
    // Kind is checked besides the ticks, because equal ticks of another kind would be written with
    // another ending.
    EXPECT_EQ(back->giftCollectedTime.Kind(), c.t.Kind()) << c.text;
  }
}

TEST_F(SaveDocumentTest, DateTimeKindsWhenRead) {
  // Worked through for the fixture's zone: 10:20:30+01:00 is 09:20:30 in UTC, and five and a half
  // hours more give 14:50:30. In the last case 10:20:30.25-02:00 is 12:20:30.25 in UTC and so
  // 17:50:30.25.
  const struct {
    const char* text;
    DateTime expected;
  } cases[] = {
      {"2020-05-01T10:20:30Z", Utc(2020, 5, 1, 10, 20, 30)},
      {"2020-05-01T10:20:30", DateTime(Utc(2020, 5, 1, 10, 20, 30).Ticks(), DateTimeKind::Unspecified)},
      // Another zone's offset gives the same instant in the device's zone.
      {"2020-05-01T10:20:30+01:00", DateTime(Utc(2020, 5, 1, 14, 50, 30).Ticks(), DateTimeKind::Local)},
      {"2020-05-01T10:20:30.25-02:00", DateTime(Utc(2020, 5, 1, 17, 50, 30, 2500000).Ticks(), DateTimeKind::Local)},
  };
  for (const auto& c : cases) {
    const auto d = ReadOk(std::string("{\"shopRevealedTime\":\"") + c.text + "\"}");
    EXPECT_EQ(d->shopRevealedTime.Ticks(), c.expected.Ticks()) << c.text;
    EXPECT_EQ(d->shopRevealedTime.Kind(), c.expected.Kind()) << c.text;
  }
  EXPECT_EQ(warnings_, "");
}

TEST_F(SaveDocumentTest, NewGameDocumentIsExact) {
  const auto d = NewGameState(Utc(2024, 1, 15, 12, 0, 0));
  // Write is called once on this record. A second call would also list the free counters in
  // dailyAdCounts and no longer match the stored text.
  EXPECT_EQ(SaveDocument::Write(*d), Slurp(VERDELLE_TEST_DATA_DIR "/core/new-game.json"));
}

TEST_F(SaveDocumentTest, MembersInRecordOrder) {
  auto d = RichState();
  // Parsed into a const object, on which [] can't add a missing member, so each name used below
  // has to exist in the document.
  const auto doc = nlohmann::ordered_json::parse(SaveDocument::Write(*d));
  // clang-format off
  const std::vector<std::string> game = {
      "GDPRAccepted", "tutorialShowed", "tutorialShopItemUseNow", "tutorialPlantPosition", "tutorialPlantsStep",
      "tutorialPlantsDone", "tutorialPlantsUpgradeStep", "tutorialPlantsUpgradeDone", "tutorialLevelUpStep",
      "tutorialLevelUpDone", "tutorialBoostersStep", "tutorialBoostersDone", "tutorialShopStep",
      "tutorialCustomizationStep", "tutorialDecorationsStep", "tutorialMapStep", "tutorialArchiveStep",
      "tutorialArchiveDone", "rateShowCount", "userRated", "isNightMode", "hasVibrations",
      "askedForNotifications", "dailyRewardsEnabled", "firstLaunchTime", "giftCollectedTime", "shopRevealedTime",
      "backgroundsBought", "shelvesBought", "decorationsBought", "planterColoursBought", "planterPatternsBought",
      "worlds", "islands", "inventoryItems", "world", "level", "levelValue", "levelValueMax", "crystals",
      "crystals_spent", "crystals_difference", "multi_2_activation", "multi_4_activation", "multi_10_activation",
      "multi_50_activation", "multi_2_expiration", "multi_4_expiration", "multi_10_expiration",
      "multi_50_expiration", "adCounts", "dailyAdCounts", "freeCrystal", "freeTimeJump", "freeMultiplier"};
  // clang-format on
  EXPECT_EQ(Names(doc), game);
  EXPECT_EQ(Names(doc["tutorialPlantPosition"]), (std::vector<std::string>{"x", "y", "z"}));
  // Insertion order, not number order: NewGameState adds 0, the loop in RichState adds 2 and 1,
  // and the null world 5 comes last.
  EXPECT_EQ(Names(doc["worlds"]), (std::vector<std::string>{"0", "2", "1", "5"}));
  EXPECT_EQ(Names(doc["worlds"]["2"]),
            (std::vector<std::string>{"OOWEarnings", "OOWTimestamp", "floors", "background", "shelf", "decorations",
                                      "plants", "plantInfoPositions"}));
  EXPECT_EQ(Names(doc["worlds"]["2"]["decorations"]), (std::vector<std::string>{"14", "2", "9"}));
  EXPECT_EQ(Names(doc["worlds"]["2"]["decorations"]["9"]),
            (std::vector<std::string>{"floor", "place", "index", "planted"}));
  // Six plants give only three keys, since two share each list. Keys 7 and 8, a null list and a
  // list holding null, follow in the order they were added.
  EXPECT_EQ(Names(doc["worlds"]["2"]["plants"]), (std::vector<std::string>{"100", "99", "98", "7", "8"}));
  EXPECT_EQ(Names(doc["worlds"]["2"]["plants"]["100"][0]),
            (std::vector<std::string>{"floor", "place", "index", "level", "plantNumber", "planterColor", "pattern",
                                      "planted", "value"}));
  EXPECT_EQ(Names(doc["islands"]["0"]), (std::vector<std::string>{"bubbleType", "bubbles", "reloadBoosters", "watering",
                                                                  "fertilizer", "repellant", "offlineEarnings"}));
  EXPECT_EQ(Names(doc["islands"]["0"]["watering"]),
            (std::vector<std::string>{"type", "key", "level", "freeUpgrade", "activated"}));
  EXPECT_EQ(Names(doc["adCounts"]["decoration12"]), (std::vector<std::string>{"gotCount", "countNeed", "countString"}));
  EXPECT_EQ(Names(doc["freeMultiplier"]), (std::vector<std::string>{"gotDate", "gotCount", "gotCountToday", "countNeed",
                                                                    "countPerDay", "countString"}));
  // countString is made from the counter's numbers, one got out of three needed.
  EXPECT_EQ(doc["adCounts"]["decoration12"]["countString"], "1/3");
  EXPECT_EQ(doc["inventoryItems"].back(), nullptr);
  EXPECT_EQ(doc["worlds"]["5"], nullptr);
  EXPECT_EQ(doc["planterPatternsBought"], nullptr);
  // JSON has no number for NaN or infinity, so both are written as strings.
  EXPECT_EQ(doc["islands"]["0"]["bubbles"], "NaN");
  EXPECT_EQ(doc["levelValue"], "Infinity");
}

TEST_F(SaveDocumentTest, StringsStayValidJson) {
  GameData d;
  d.islands.emplace();
  auto island = std::make_shared<GameData_Island>();
  island->fertilizer = Booster(BoosterType::Fertilizer, "", 1);
  // Covers each kind of byte the writer must treat differently: quote and backslash, control
  // characters with and without a short escape, valid UTF-8, and two bytes that are not valid.
  // 0xFF can't occur in UTF-8, and 0xC3 opens a two-byte character that does not follow.
  island->fertilizer->key = "q\"b\\s/\x01\x1f\t\n氧气\xff\xc3";
  d.islands->set(0, island);
  const std::string text = SaveDocument::Write(d);
  // The slash and the valid characters stay as they are, and each bad byte becomes one U+FFFD, the
  // bytes EF BF BD. These stand in an ordinary literal because a raw string would not turn the \x
  // escapes into bytes.
  EXPECT_NE(text.find(R"("key":"q\"b\\s/\u0001\u001f\t\n氧气)"
                      "\xEF\xBF\xBD\xEF\xBF\xBD\""),
            std::string::npos);
  EXPECT_TRUE(nlohmann::json::accept(text));
  // The document has no blanks between its tokens, and the key above contains none either, so a
  // single space would be a formatting change.
  EXPECT_EQ(text.find_first_of(" \r"), std::string::npos);
}

TEST_F(SaveDocumentTest, RichStateRoundTrips) {
  auto original = RichState();
  SaveDocument::Write(*original);  // creates the free counters: see the next test
  const std::string first = SaveDocument::Write(*original);
  auto back = ReadOk(first);
  EXPECT_EQ(warnings_, "");
  // Comparing the two texts covers the whole record at once, NaN included. The checks below guard
  // against a value that is lost in the same way on both sides.
  EXPECT_EQ(SaveDocument::Write(*back), first);

  EXPECT_EQ(back->tutorialPlantPosition, (Vector3{0.1f, -2.5f, 1e-6f}));
  EXPECT_EQ(back->giftCollectedTime.Kind(), DateTimeKind::Local);
  EXPECT_EQ(back->firstLaunchTime.Ticks(), Utc(2023, 3, 4, 5, 6, 7, 1234567).Ticks());
  EXPECT_TRUE(std::isnan(back->Island(0)->bubbles));
  EXPECT_EQ(back->levelValue, kInf);
  EXPECT_EQ(back->crystals_difference, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(back->World(5), nullptr);
  // Key 7 holds no list and key 8 a list with one null plant; the reader has to keep these two
  // apart.
  EXPECT_FALSE(back->World(2)->plants->get(7)->has_value());
  EXPECT_EQ((*back->World(2)->plants->get(8))->front(), nullptr);
  EXPECT_EQ(back->World(1)->plantInfoPositions->get(-1) != nullptr, true);
  EXPECT_TRUE(back->World(1)->HasPower(14));
  EXPECT_FALSE(back->World(1)->HasPower(9));
  EXPECT_EQ(back->adCounts->get("shelf \"6\"\\\n")->get(), nullptr);
  EXPECT_EQ(back->inventoryItems->size(), 11u);
}

// The first document after the free counters are created carries them only in
// the computed members; later ones carry them in dailyAdCounts too.
TEST_F(SaveDocumentTest, BothShapesOfTheFreeCountersReadAlike) {
  GameData d;
  // Takes the counter from 0 to 2 directly, without Got, so gotDate and gotCountToday stay as
  // constructed.
  d.GetAdCountDaily("other", 3, 1)->gotCount = 2;
  // dailyAdCounts comes before the free counters in the document. Writing those computed members
  // creates their entries only after the map has been written, so this first text lacks them there
  // and the next one has them.
  const std::string shapeA = SaveDocument::Write(d);
  const std::string shapeB = SaveDocument::Write(d);
  EXPECT_NE(shapeA, shapeB);
  EXPECT_NE(shapeA.find(R"("dailyAdCounts":{"other":{"gotDate")"), std::string::npos);
  // Both searches must end at the same position, which means the map's text begins exactly like
  // this. The closing braces show that "other" is its only entry. The check before this one rules
  // out that both searches find nothing.
  EXPECT_EQ(
      shapeA.find(
          R"("dailyAdCounts":{"other":{"gotDate":"0001-01-01T00:00:00","gotCount":2,"gotCountToday":0,"countNeed":3,"countPerDay":1,"countString":"2/3"}})"),
      shapeA.find("\"dailyAdCounts\""));
  auto fromA = ReadOk(shapeA);
  auto fromB = ReadOk(shapeB);
  // Reading shape A already puts the three counters into dailyAdCounts, so the very next text has
  // shape B.
  EXPECT_EQ(SaveDocument::Write(*fromA), shapeB);
  EXPECT_EQ(SaveDocument::Write(*fromB), shapeB);

  // A counter taken after the shape-A save: the computed member alone carries it.
  auto played = ReadOk(shapeA);
  played->freeCrystal()->Got();
  auto again = ReadOk(SaveDocument::Write(*played));
  // Got was called on the record read from shape A, and its count has to survive another write and
  // read.
  EXPECT_EQ(again->freeCrystal()->gotCountToday, 1);
}

TEST_F(SaveDocumentTest, FreeCountersComeIntoBeing) {
  // The stored map has only "x", and of the three free counters only freeMultiplier is named, with
  // nothing but its gotCount.
  auto old = ReadOk(R"({"dailyAdCounts":{"x":{"countNeed":9}},"freeMultiplier":{"gotCount":1}})");
  // Read fills the counter named by the computed member, creating it with its needs.
  const auto* multiplier = old->dailyAdCounts->get("freeMultiplier");
  ASSERT_NE(multiplier, nullptr);
  EXPECT_EQ((*multiplier)->gotCount, 1);
  EXPECT_EQ((*multiplier)->countNeed, 2);
  EXPECT_EQ((*multiplier)->countPerDay, 2);
  // A computed member missing from the text creates no entry. The accessors called next do so,
  // each with its own needs.
  EXPECT_FALSE(old->dailyAdCounts->contains("freeCrystal"));
  EXPECT_EQ(old->freeCrystal()->countNeed, 1);
  EXPECT_EQ(old->freeTimeJump()->countPerDay, 5);
  // Members of the computed one overwrite those of the stored entry.
  auto both = ReadOk(
      R"({"dailyAdCounts":{"freeCrystal":{"gotCount":3,"countNeed":4}},"freeCrystal":{"gotCount":1,"countString":"junk"}})");
  EXPECT_EQ(both->freeCrystal()->gotCount, 1);
  // The computed member does not mention countNeed, so the stored 4 stays and is not reset to the
  // counter's usual need of 1. The "junk" in countString is ignored without a warning, as that
  // text is derived.
  EXPECT_EQ(both->freeCrystal()->countNeed, 4);
  EXPECT_EQ(warnings_, "");
}

TEST_F(SaveDocumentTest, NamesMatchIgnoringCaseAndUnknownOnesAreSkipped) {
  // "level " with a blank at its end is not the same name as "level". countString belongs to the
  // counters and is unknown at the top of the document.
  auto d = ReadOk(R"({"gdpraccepted":true,"LEVEL":7,"Worlds":{"0":{"FLOORS":9,"plants":{"3":[{"LeVeL":4}]}}},)"
                  R"("surprise":{"deep":[1,{"x":null}]},"level ":1,"countString":"x"})");
  EXPECT_TRUE(d->GDPRAccepted);
  EXPECT_EQ(d->level, 7);
  EXPECT_EQ(d->World(0)->floors, 9);
  EXPECT_EQ((*d->World(0)->plants->get(3))->front()->level, 4);
  // Skipped, and named: a misspelt or newer member must not vanish silently.
  EXPECT_EQ(warnings_,
            "$.surprise: not a member of this record; skipped\n$.level : not a member of this record; skipped\n"
            "$.countString: not a member of this record; skipped\n");
}

TEST_F(SaveDocumentTest, LaterDuplicatesWin) {
  // Each kind of repeated member behaves in its own way: plain values and lists are replaced,
  // while maps collect the entries of both.
  auto d = ReadOk(R"({"level":2,"Level":3,"adCounts":{"a":{"gotCount":1},"b":{"gotCount":2},"a":{"gotCount":5}},)"
                  R"("adCounts":{"c":{}},"backgroundsBought":[1],"backgroundsBought":[2,3],)"
                  R"("worlds":{"0":{"plantInfoPositions":{"4":1,"4":2},"plants":{"1":[{}],"1":[{},{}]}}}})");
  EXPECT_EQ(d->level, 3);
  std::vector<std::string> keys;
  for (const auto& [k, v] : *d->adCounts) keys.push_back(k);
  // Constructed maps are filled in place, also across repeated members.
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
  // The later "a" replaced the count of 1, but the key kept its first place in the order.
  EXPECT_EQ((*d->adCounts->get("a"))->gotCount, 5);
  EXPECT_EQ(d->backgroundsBought, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(*d->World(0)->plantInfoPositions->get(4), 2);
  // The second list replaces the first; had they been joined, there would be three plants.
  EXPECT_EQ((*d->World(0)->plants->get(1))->size(), 2u);
}

TEST_F(SaveDocumentTest, Nulls) {
  auto d =
      ReadOk(R"({"backgroundsBought":null,"worlds":{"0":null,"1":{"decorations":null,"plants":{"2":null,"3":[null]}}},)"
             R"("adCounts":null,"dailyAdCounts":{"k":null},"inventoryItems":[null],"freeCrystal":null})");
  // For an optional list null is a value of its own and removes whatever construction put there.
  EXPECT_FALSE(d->backgroundsBought.has_value());
  EXPECT_EQ(d->World(0), nullptr);
  ASSERT_TRUE(d->World(1)->decorations.has_value());  // null takes the constructed empty map
  EXPECT_TRUE(d->World(1)->decorations->empty());
  EXPECT_FALSE(d->World(1)->plants->get(2)->has_value());
  EXPECT_EQ((*d->World(1)->plants->get(3))->front(), nullptr);
  // The constructed map stays when the text says null, so adCounts can still be used after such a
  // document.
  ASSERT_TRUE(d->adCounts.has_value());
  EXPECT_EQ(*d->dailyAdCounts->get("k"), nullptr);
  EXPECT_EQ(d->inventoryItems->front(), nullptr);
  EXPECT_EQ(warnings_, "");
  EXPECT_EQ(d->freeCrystal()->countNeed, 1);  // the accessor replaces the null entry

  // Here null does not fit and is reported: a booster, a number and a vector each need a real
  // value. The null world above was accepted without a message.
  ReadOk(R"({"islands":{"0":{"watering":null}},"level":null,"tutorialPlantPosition":null})");
  EXPECT_EQ(warnings_,
            "$.islands.0.watering: null where a record is expected\n"
            "$.level: expected a 32-bit integer, got null\n"
            "$.tutorialPlantPosition: expected an object, got null\n");
}

TEST_F(SaveDocumentTest, MisfitsKeepConstructionValuesAndAreReported) {
  // Each document has one misfit and must give exactly one message, which starts with the path to
  // it. The numbers lie just outside what fits: -2147483649 is one below the smallest 32-bit
  // integer, and 1e39 is above the largest float, about 3.4e38. "inf" is refused although
  // "Infinity" is accepted.
  const struct {
    const char* doc;
    const char* warning;
  } cases[] = {
      {R"({"level":"5"})", "$.level: expected a 32-bit integer, got string"},
      {R"({"level":1.5})", "$.level: expected a 32-bit integer, got number"},
      {R"({"level":3000000000})", "$.level: number out of the 32-bit integer range"},
      {R"({"level":-2147483649})", "$.level: number out of the 32-bit integer range"},
      {R"({"tutorialShowed":1})", "$.tutorialShowed: expected a boolean, got integer"},
      {R"({"levelValueMax":true})", "$.levelValueMax: expected a number, got boolean"},
      {R"({"levelValueMax":"lots"})", "$.levelValueMax: text is not a number"},
      {R"({"levelValueMax":"inf"})", "$.levelValueMax: text is not a number"},
      {R"({"firstLaunchTime":5})", "$.firstLaunchTime: expected a date-time string, got integer"},
      {R"({"firstLaunchTime":"2020-13-01T00:00:00"})", "$.firstLaunchTime: text is not a date-time"},
      {R"({"tutorialPlantPosition":{"x":1e39}})", "$.tutorialPlantPosition.x: number out of the 32-bit float range"},
      {R"({"worlds":[]})", "$.worlds: expected an object, got array"},
      {R"({"worlds":{"zero":{}}})", "$.worlds.zero: key is not a 32-bit integer"},
      {R"({"worlds":{"0":7}})", "$.worlds.0: expected an object, got integer"},
      {R"({"adCounts":"x"})", "$.adCounts: expected an object, got string"},
      {R"({"islands":{"0":{"reloadBoosters":[1]}}})", "$.islands.0.reloadBoosters: expected an object, got array"},
      {R"({"backgroundsBought":[1,"2",3]})", "$.backgroundsBought[1]: expected a 32-bit integer, got string"},
      {R"({"worlds":{"0":{"plants":{"1":[{},5]}}}})", "$.worlds.0.plants.1[1]: expected an object, got integer"},
  };
  const std::string fresh = SaveDocument::Write(*std::make_unique<GameData>());
  for (const auto& c : cases) {
    auto d = ReadOk(c.doc);
    // The whole warning text is compared, so an additional message fails the test as well.
    EXPECT_EQ(warnings_, std::string(c.warning) + "\n") << c.doc;
    // The same construction values are expected for all the cases, so a misfit in one member must
    // not disturb another.
    EXPECT_EQ(d->level, 1) << c.doc;
    EXPECT_EQ(d->levelValueMax, 500) << c.doc;
    EXPECT_EQ(d->firstLaunchTime, DateTime::MinValue()) << c.doc;
    EXPECT_EQ(d->tutorialPlantPosition, Vector3{}) << c.doc;
    EXPECT_TRUE(d->adCounts.has_value()) << c.doc;
  }
  auto partial =
      ReadOk(R"({"backgroundsBought":[1,"2",3],"worlds":{"x":{},"0":{}},"islands":{"0":{"reloadBoosters":1}}})");
  // The misfit is left out and the list closes up, while the message in the table above still
  // gives its index in the text, [1].
  EXPECT_EQ(partial->backgroundsBought, (std::vector<int32_t>{1, 3}));
  // The bad key "x" costs only its own entry; the reader goes on with "0".
  EXPECT_NE(partial->World(0), nullptr);
  EXPECT_EQ(partial->Island(0)->reloadBoosters, nullptr);
}

// An integer member takes 3.0 or 1E+2 because the value is whole. Members of floating type also
// take numbers written as strings, which an integer member refuses, as "5" for level shows in the
// test above.
TEST_F(SaveDocumentTest, LenientNumbers) {
  auto d =
      ReadOk(R"({"level":3.0,"world":1E+2,"levelValue":"Infinity","levelValueMax":"-1.5E-05",)"
             R"("crystals":-0,"islands":{"0":{"bubbles":5}},"tutorialPlantPosition":{"x":"0.25","y":7,"z":"NaN"}})");
  EXPECT_EQ(warnings_, "");
  EXPECT_EQ(d->level, 3);
  EXPECT_EQ(d->world, 100);
  EXPECT_EQ(d->levelValue, kInf);
  EXPECT_EQ(d->levelValueMax, -1.5e-5);
  EXPECT_EQ(d->Island(0)->bubbles, 5.0);
  EXPECT_EQ(d->tutorialPlantPosition.x, 0.25f);
  EXPECT_EQ(d->tutorialPlantPosition.y, 7.0f);
  EXPECT_TRUE(std::isnan(d->tutorialPlantPosition.z));
}

TEST_F(SaveDocumentTest, TextsThatGiveNoRecord) {
  // Empty or blank text is no error but gives no record either, so ok() alone does not tell a
  // caller that there is data. Text that is not valid JSON, or whose top level is not an object,
  // is an error.
  const struct {
    std::string text;
    bool error;
  } cases[] = {
      {"", false},       {" \r\n\t", false},   {"{", true},
      {"[]", true},      {"null", true},       {"5", true},
      {"{} x", true},    {"{\"a\":1,}", true}, {"{\"a\":\"\xff\"}", true},
      {"{'a':1}", true},
  };
  for (const auto& c : cases) {
    // Starts with old content to show that Read empties the text even when it returns no record.
    std::string warnings = "stale";
    const auto r = SaveDocument::Read(c.text, &warnings);
    EXPECT_EQ(r.data, nullptr) << c.text;
    EXPECT_EQ(!r.ok(), c.error) << c.text << ": " << r.error;
    EXPECT_EQ(warnings, "") << c.text;
  }
  // The warnings argument can be left out, and an empty object is enough for a record.
  EXPECT_NE(SaveDocument::Read("{}").data, nullptr);
  // 65 MiB of blanks between two braces is valid JSON, so only the size can be the reason for the
  // refusal.
  std::string oversized(65u << 20, ' ');
  oversized.front() = '{';
  oversized.back() = '}';
  EXPECT_FALSE(SaveDocument::Read(oversized).ok());
}

TEST_F(SaveDocumentTest, DeepAndHugeInputs) {
  // A reader that called itself once per bracket would need a million nested calls and run out of
  // stack.
  const size_t depth = 1'000'000;
  const std::string open(depth, '['), close(depth, ']');
  // Deep nesting inside an unknown member is skipped like any unknown member.
  auto d = ReadOk("{\"junk\":" + open + close + ",\"level\":9}");
  EXPECT_EQ(d->level, 9);
  EXPECT_EQ(warnings_, "$.junk: not a member of this record; skipped\n");
  // Where a record is expected it does not fit.
  ReadOk("{\"worlds\":{\"0\":{\"plants\":{\"1\":[" + open + close + "]}}}}");
  // Only the path is searched for, as the wording of the message is not the point here.
  EXPECT_NE(warnings_.find("$.worlds.0.plants.1[0]"), std::string::npos);
  EXPECT_FALSE(SaveDocument::Read(open + close).ok());
  // The brackets are never closed, so the error path too has to cope with a million open levels.
  EXPECT_FALSE(SaveDocument::Read("{\"a\":" + open).ok());

  // A map with very many keys, duplicates included, reads fully.
  std::string many = "{\"adCounts\":{";
  const int n = 100'000;
  // i % (n / 2) runs through k0 to k49999 twice, so each key comes once more with a count higher
  // by 50000.
  for (int i = 0; i < n; ++i)
    many += "\"k" + std::to_string(i % (n / 2)) + "\":{\"gotCount\":" + std::to_string(i) + "},";
  // The comma after the last entry becomes the brace that closes adCounts; the next line closes
  // the record.
  many.back() = '}';
  many += "}";
  // Looking for each key from the front of the map would take billions of comparisons here.
  auto big = ReadOk(many);
  ASSERT_EQ(big->adCounts->size(), static_cast<size_t>(n / 2));
  // k0 is written with 0 and later with 50000, and the later value wins while the key stays first.
  EXPECT_EQ((*big->adCounts->get("k0"))->gotCount, n / 2);
  EXPECT_EQ(big->adCounts->begin()->first, "k0");
}

}  // namespace
}  // namespace verdelle
