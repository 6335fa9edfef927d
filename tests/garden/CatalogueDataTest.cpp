// The shipped catalogue and its invariants, and what a malformed data file gives.
#include "garden/CatalogueData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include <cmath>

#include "core/GameData.h"
#include "core/GameDataRepairs.h"
#include "garden/DecorationPowers.h"
#include "garden/FloorTemplate.h"
#include "garden/PlantGrowth.h"
#include "garden/PlantLevels.h"
#include "platform/EmbeddedAssets.h"

namespace verdelle {
namespace {

// Checks the embedded catalogue against the rules other code relies on, then breaks its text in
// known ways and expects a named error instead of data. The shipped tests share one catalogue,
// loaded on first use; a failed load records the error and leaves an empty catalogue, so tests
// that index into it still depend on that load. The parse tests start from the same embedded texts
// and change one place at a time. The last test compares the catalogue's size with the limits used
// when a saved game is loaded.
const CatalogueData& Shipped() {
  static const CatalogueData data = [] {
    auto r = CatalogueData::LoadEmbedded();
    if (!r.data) ADD_FAILURE() << r.error;
    return r.data ? std::move(*r.data) : CatalogueData{};
  }();
  return data;
}

bool HasChinese(const std::string& s) {
  // Lead bytes of the CJK blocks in UTF-8.
  return std::any_of(s.begin(), s.end(), [](char c) {
    // A plain char may be signed, and then bytes from 0x80 up would be negative and never fall in
    // this range.
    const auto u = static_cast<unsigned char>(c);
    return u >= 0xE4 && u <= 0xE9;
  });
}

std::set<int32_t> Types(const std::vector<PlantInfo>& list) {
  std::set<int32_t> out;
  for (const auto& p : list) out.insert(static_cast<int32_t>(p.type));
  return out;
}

// Both ends are included, so Range(0, 37) holds 38 numbers; from greater than to gives an empty
// set.
std::set<int32_t> Range(int32_t from, int32_t to) {
  std::set<int32_t> out;
  for (int32_t i = from; i <= to; ++i) out.insert(i);
  return out;
}

TEST(ShippedCatalogue, EveryKindOnceInItsWorld) {
  const auto& c = Shipped();
  std::set<int32_t> world0 = Range(0, 37);
  for (int32_t i : Range(45, 60)) world0.insert(i);
  EXPECT_EQ(Types(c.worlds[0]), world0);
  EXPECT_EQ(Types(c.worlds[1]), Range(62, 102));
  EXPECT_EQ(Types(c.worlds[2]), Range(103, 142));

  // Kept as a list because the order of the specials is part of what is checked, which a set would
  // lose.
  std::vector<int32_t> special;
  for (const auto& p : c.special) special.push_back(static_cast<int32_t>(p.type));
  EXPECT_EQ(special, (std::vector<int32_t>{38, 39, 61, 43, 42, 41, 44, 40}));
  for (const auto& p : c.special) EXPECT_EQ(p.levelRequired, 1) << p.title;

  // Sets hide a kind listed twice in the same world, so the list lengths are added up too: 54 + 41
  // + 40 + 8 = 143 kinds.
  size_t total = c.special.size();
  for (const auto& list : c.worlds) total += list.size();
  EXPECT_EQ(total, static_cast<size_t>(PlantTypeCount));
}

TEST(ShippedCatalogue, IndicesAreTypesAndUniquePerWorldWithSpecials) {
  const auto& c = Shipped();
  for (int w = 0; w < 3; ++w) {
    // Starts afresh for each world because the specials join every world's plants; two different
    // worlds are not compared with each other here.
    std::set<int32_t> indices;
    for (const auto* list : {&c.worlds[w], &c.special})
      for (const auto& p : *list) {
        EXPECT_EQ(p.index, static_cast<int32_t>(p.type)) << p.title;
        EXPECT_TRUE(indices.insert(p.index).second) << "world " << w << " index " << p.index;
      }
  }
}

TEST(ShippedCatalogue, ProgressionOfLevelRequirements) {
  const auto& c = Shipped();
  const auto& w0 = c.worlds[0];
  EXPECT_EQ(w0.front().type, PlantType::AfricanMilkTree);
  EXPECT_EQ(w0.front().levelRequired, 1);
  EXPECT_EQ(PlantLevels::GetPrice(w0.front().valueIndex, 1), 33);
  EXPECT_EQ(w0.back().type, PlantType::WhiteClover);
  EXPECT_EQ(c.worlds[1].back().type, PlantType::Leeks);
  EXPECT_EQ(c.worlds[2].back().type, PlantType::LilyOfTheIncas);
  // Some level unlocks exactly the first three kinds.
  EXPECT_LT(w0[2].levelRequired, w0[3].levelRequired);
  // Worlds 1 and 2 open at levels 120 and 245.
  EXPECT_NEAR(c.worlds[1].front().levelRequired, 120, 5);
  // Together with the tolerance of 5 above, this admits levels 120 to 125: a world may open
  // slightly late but not early.
  EXPECT_GE(c.worlds[1].front().levelRequired, 120);
  EXPECT_NEAR(c.worlds[2].front().levelRequired, 245, 5);
  EXPECT_GE(c.worlds[2].front().levelRequired, 245);

  for (const auto& list : c.worlds) {
    for (size_t i = 1; i < list.size(); ++i) {
      // Equal levels are allowed, so several kinds may unlock together; with the next check each
      // step lies between 0 and 6 levels.
      EXPECT_GE(list[i].levelRequired, list[i - 1].levelRequired) << list[i].title;
      // A steady pace: no kind waits far longer than the one before it did.
      EXPECT_LE(list[i].levelRequired - list[i - 1].levelRequired, 6) << list[i].title;
    }
  }
}

TEST(ShippedCatalogue, AuthoredContentIsComplete) {
  const auto& c = Shipped();
  for (const auto* list : {&c.worlds[0], &c.worlds[1], &c.worlds[2], &c.special})
    for (const auto& p : *list) {
      EXPECT_TRUE(HasChinese(p.title)) << PlantTypeName(p.type);
      EXPECT_EQ(p.art.hanging, p.hanging);
      // originColorIndex counts from 1, so 1 reads planterColors[0]. A 0 would turn into a huge
      // unsigned position, which is why the parser has to refuse it.
      EXPECT_EQ(p.originColor, c.planterColors[static_cast<size_t>(p.originColorIndex - 1)]);
    }
  ASSERT_EQ(c.decorations.size(), static_cast<size_t>(DecorationPowers::Count));
  std::set<std::string> descriptions;
  for (size_t i = 0; i < c.decorations.size(); ++i) {
    const auto& d = c.decorations[i];
    // A decoration's index is its position in the list, and the list is as long as the table of
    // powers, so the same number finds both.
    EXPECT_EQ(d.index, static_cast<int32_t>(i));
    EXPECT_TRUE(HasChinese(d.title) && HasChinese(d.description)) << i;
    EXPECT_GE(d.price, 1);
    descriptions.insert(d.description);
  }
  // The set drops repeats, so equal sizes mean that no two decorations share a description.
  EXPECT_EQ(descriptions.size(), c.decorations.size());
  EXPECT_GE(c.shelves.size(), 7u);
  EXPECT_GE(c.backgrounds.size(), 2u);
  for (const auto& b : c.backgrounds) EXPECT_GE(b.price, 1);
  for (const auto& s : c.shelves) EXPECT_GE(s.price, 1);
  EXPECT_FALSE(c.patterns.empty());
  // Entries 3 and 13 are the dark planters whose pattern is drawn another way.
  ASSERT_GE(c.planterColors.size(), 14u);
  for (size_t i : {3u, 13u}) {
    const uint32_t argb = c.planterColors[i];
    // The shifts pick blue, green and red in turn, each of which must be in the darker half; alpha
    // at shift 24 is left out.
    for (int shift : {0, 8, 16}) EXPECT_LT((argb >> shift) & 0xFF, 128u) << i;
  }
}

// --- malformed files ----------------------------------------------------------------

struct Corruption {
  const char* file;  // which of the three texts to change
  const char* from;
  const char* to;
  // Matched as a substring, so the wording around it can change but the place or reason it names
  // cannot.
  const char* expectInError;
};

// Changes only the first occurrence, so the order of entries in the data file decides which one is
// damaged. A pattern that is no longer found fails the test here, which points to an outdated case
// and not to the parser.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(CatalogueDataParse, MalformedFilesGiveAClearErrorAndNoCatalogue) {
  // The patterns are tied to the shipped text, spacing included, so editing the data files can
  // mean editing these cases. The palette case, for example, removes three colours and must end
  // below 14, which works only while at most 16 are shipped.
  const Corruption cases[] = {
      {CatalogueData::kPlantsFile, "\"family\": \"cactus\"", "\"family\": \"cactuss\"", "world0[0].art.family"},
      {CatalogueData::kPlantsFile, "\"title\": \"芦荟\", ", "", "world0[2]: missing \"title\""},
      {CatalogueData::kPlantsFile, "\"type\": \"AirPlant\"", "\"type\": \"AloeVera\"", "AloeVera appears 2 times"},
      {CatalogueData::kPlantsFile, "\"levelRequired\": 4,", "\"levelRequired\": 0,", "levelRequired"},
      {CatalogueData::kPlantsFile, "\"index\": 1,", "\"index\": 0,", "index 0 is used twice"},
      {CatalogueData::kPlantsFile, "\"leaf\": \"#5E9E4A\"", "\"leaf\": \"green\"", "world0[0].art.leaf"},
      {CatalogueData::kPlantsFile, "\"originColorIndex\": 1,", "\"originColorIndex\": 0,", "originColorIndex"},
      {CatalogueData::kPlantsFile, "{", "[", "not valid JSON"},
      {CatalogueData::kDecorationsFile, "\"index\": 1,", "\"index\": 2,", "decorations[1].index"},
      {CatalogueData::kDecorationsFile, "\"price\": 5,", "\"price\": 0,", "decorations[14].price"},
      {CatalogueData::kCustomizationFile, "\"#C8704A\", \"#F4F1EA\", \"#7FB3D5\", ", "", "at least 14 colours"},
      {CatalogueData::kCustomizationFile, "\"type\": \"RV\"", "\"type\": \"Gold\"", "unknown currency"},
  };
  const std::string texts[] = {std::string(*EmbeddedAssets::Find(CatalogueData::kPlantsFile)),
                               std::string(*EmbeddedAssets::Find(CatalogueData::kDecorationsFile)),
                               std::string(*EmbeddedAssets::Find(CatalogueData::kCustomizationFile))};
  // Same order as the texts above and as the arguments of Parse; position i must mean the same
  // file in all three.
  const char* files[] = {CatalogueData::kPlantsFile, CatalogueData::kDecorationsFile,
                         CatalogueData::kCustomizationFile};
  for (const auto& c : cases) {
    // Fresh copies for each case keep one corruption from leaking into the next, so an error can
    // come only from the case at hand.
    std::string t[3] = {texts[0], texts[1], texts[2]};
    for (int i = 0; i < 3; ++i)
      if (std::string(files[i]) == c.file) t[i] = Replace(t[i], c.from, c.to);
    const auto r = CatalogueData::Parse(t[0], t[1], t[2]);
    EXPECT_FALSE(r.data.has_value()) << c.to;
    // The error must name the damaged file as well as the spot in it, since three texts are parsed
    // in one call.
    EXPECT_NE(r.error.find(c.file), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.expectInError), std::string::npos) << r.error;
  }
}

TEST(CatalogueDataParse, DecreasingLevelRequirementIsRefused) {
  std::string plants(*EmbeddedAssets::Find(CatalogueData::kPlantsFile));
  // A requirement of 3 is acceptable by itself; it is refused because the entry before it needs a
  // higher level.
  plants = Replace(plants, "\"levelRequired\": 7,", "\"levelRequired\": 3,");
  const auto r = CatalogueData::Parse(plants, *EmbeddedAssets::Find(CatalogueData::kDecorationsFile),
                                      *EmbeddedAssets::Find(CatalogueData::kCustomizationFile));
  EXPECT_FALSE(r.data.has_value());
  EXPECT_NE(r.error.find("world0[2]"), std::string::npos) << r.error;
}

// The load bounds a damaged document's counts; a real garden must always fit them.
TEST(CatalogueDataTest, TheLoadBoundsHoldEveryGardenTheCatalogueAllows) {
  using R = GameDataRepairs;
  // Copy n of a kind is made when copy n - 1 reaches level 50, on the price of its
  // effective level 50 (n - 1) + 49; the cheapest kind can no longer pay it for the last copy.
  EXPECT_TRUE(std::isfinite(PlantLevels::GetPrice(0, 50 * (R::kMaxCopiesPerKind - 2) + 49)));
  // In the formula above, n = kMaxCopiesPerKind - 1 still gives a finite price and n =
  // kMaxCopiesPerKind gives infinity, so the bound sits exactly where the price overflows.
  EXPECT_TRUE(std::isinf(PlantLevels::GetPrice(0, 50 * (R::kMaxCopiesPerKind - 1) + 49)));
  const CatalogueData& c = Shipped();
  size_t kinds = 0;
  // The specials can stand in any world, so they are added to each one before the largest is
  // taken.
  for (const auto& world : c.worlds) kinds = std::max(kinds, world.size() + c.special.size());
  EXPECT_LE(kinds, static_cast<size_t>(R::kMaxPlantKinds));
  EXPECT_LE(c.decorations.size(), static_cast<size_t>(R::kMaxDecorations));
  const size_t items = kinds * R::kMaxCopiesPerKind + c.decorations.size();
  // One floor is taken off because the last floor a world counts is still for sale and holds
  // nothing: a world with 3 floors has 2 that take items.
  EXPECT_GE(static_cast<size_t>(R::kMaxFloors - 1) * FloorTemplate::kPlacesPerFloor, items);
  EXPECT_LE(PlantGrowth::kMaxLevel, R::kMaxPlantLevel);
}

}  // namespace
}  // namespace verdelle
