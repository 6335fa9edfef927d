// Reads and checks the catalogue data files. Each check names the file and
// the member, so an authoring slip reads as "plants.json: world1[4].art.family: …".
#include "garden/CatalogueData.h"

#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/Format.h"
#include "garden/DecorationPowers.h"
#include "platform/EmbeddedAssets.h"

namespace verdelle {
namespace {

using Json = nlohmann::json;

// Turns the three catalogue documents into one checked CatalogueData. A Node walks the JSON and
// carries the path to each member, its typed readers throw Bad with that path, and Parse turns the
// exception into an error text. Customisation has to be read before plants, because a plant takes
// its origin colour from the palette. Checks across entries, such as plant kinds appearing once,
// run after the plant lists are filled.
struct Bad : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A member of the document with the path that leads to it.
struct Node {
  // Borrowed from the parsed document, so a Node must not outlive it. What the readers return are
  // copies and may.
  const Json& json;
  std::string path;

  [[noreturn]] void Fail(std::string_view why) const { throw Bad(Format("{0}: {1}", path, why)); }

  // Steps to a member and extends the path, so "art" under "world1[4]" becomes "world1[4].art". At
  // the root the path is empty and no dot is put in front.
  Node At(const char* key) const {
    if (!json.is_object()) Fail("expected an object");
    auto it = json.find(key);
    if (it == json.end()) Fail(Format("missing \"{0}\"", key));
    return {*it, path.empty() ? key : path + "." + key};
  }
  bool Has(const char* key) const { return json.is_object() && json.contains(key); }
  std::vector<Node> Items() const {
    if (!json.is_array()) Fail("expected an array");
    std::vector<Node> out;
    for (size_t i = 0; i < json.size(); ++i)
      out.push_back({json[i], Format("{0}[{1}]", path, static_cast<int64_t>(i))});
    return out;
  }
  std::string Text() const {
    if (!json.is_string() || json.get_ref<const std::string&>().empty()) Fail("expected a non-empty string");
    return json.get<std::string>();
  }
  // Takes whole numbers only, so 3.0 is refused. The range test runs on 64 bits before the cast,
  // so 3000000000 is reported rather than cut to 32 bits.
  int32_t Int(int32_t min, int32_t max) const {
    if (!json.is_number_integer()) Fail("expected an integer");
    const int64_t v = json.get<int64_t>();
    if (v < min || v > max) Fail(Format("{0} is outside {1}…{2}", v, min, max));
    return static_cast<int32_t>(v);
  }
  bool Bool() const {
    if (!json.is_boolean()) Fail("expected true or false");
    return json.get<bool>();
  }
  float Real(double min, double max) const {
    if (!json.is_number()) Fail("expected a number");
    const double v = json.get<double>();
    // Written as a negated "inside" test so that a NaN, which fails both comparisons, would be
    // refused too.
    if (!(v >= min && v <= max)) Fail(Format("{0} is outside {1}…{2}", v, min, max));
    return static_cast<float>(v);
  }
  // "#RRGGBB" or "#AARRGGBB", as ARGB.
  uint32_t Color() const {
    const std::string s = Text();
    uint32_t v = 0;
    const bool shape = s.size() == 7 || s.size() == 9;
    if (!shape || s[0] != '#') Fail(Format("\"{0}\" is not #RRGGBB or #AARRGGBB", s));
    auto [end, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), v, 16);
    // from_chars stops quietly at the first character that is no hex digit, so "#12G456" parses as
    // 0x12. Comparing the end pointer is what catches it.
    if (ec != std::errc() || end != s.data() + s.size()) Fail(Format("\"{0}\" is not a hex colour", s));
    // Six digits carry no alpha and become opaque: "#3A7F2C" gives 0xFF3A7F2C, while "#803A7F2C"
    // keeps its alpha of 0x80.
    return s.size() == 7 ? (0xFF000000u | v) : v;
  }
  CurrencyType Currency() const {
    if (json.is_string()) {
      const std::string s = json.get<std::string>();
      if (s == "Oxygen") return CurrencyType::Oxygen;
      if (s == "Crystals") return CurrencyType::Crystals;
      if (s == "RV") return CurrencyType::RV;
      Fail(Format("unknown currency \"{0}\"", s));
    }
    // A number is taken as it stands, so 2 passes although no enumerator has that value; the
    // enum's fixed int32_t type can hold it.
    return static_cast<CurrencyType>(Int(0, 3));
  }
};

Json ParseText(std::string_view text, const char* file) {
  // With exceptions turned off, bad syntax comes back as a discarded value, which the next check
  // turns into a Bad that starts with the file name.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) throw Bad(Format("{0}: not valid JSON", file));
  if (!j.is_object()) throw Bad(Format("{0}: the document must be an object", file));
  return j;
}

PlantArtRecipe ReadArt(const Node& n, bool hanging) {
  PlantArtRecipe art;
  const std::string family = n.At("family").Text();
  const auto parsed = ParsePlantFamily(family);
  if (!parsed) n.At("family").Fail(Format("unknown family \"{0}\"", family));
  art.family = *parsed;
  art.leafColor = n.At("leaf").Color();
  art.leafColor2 = n.At("leaf2").Color();
  art.accentColor = n.At("accent").Color();
  art.size = n.At("size").Real(0.6, 1.4);
  // The one optional member: left out, it counts as 0, but a variant that is present must still
  // lie in 0 to 15.
  art.variant = n.Has("variant") ? n.At("variant").Int(0, 15) : 0;
  art.hanging = hanging;
  return art;
}

// Needs the finished palette, both as the upper limit for originColorIndex and as the source of
// originColor.
PlantInfo ReadPlant(const Node& n, const std::vector<uint32_t>& palette) {
  PlantInfo p;
  const std::string name = n.At("type").Text();
  const auto type = ParsePlantType(name);
  if (!type) n.At("type").Fail(Format("unknown plant type \"{0}\"", name));
  p.type = *type;
  p.title = n.At("title").Text();
  p.index = n.At("index").Int(0, 1 << 20);
  p.hanging = n.At("hanging").Bool();
  p.levelRequired = n.At("levelRequired").Int(1, 100000);
  p.originColorIndex = n.At("originColorIndex").Int(1, static_cast<int32_t>(palette.size()));
  // Authored colour numbers start at 1, so 1 picks palette[0]. The range check above keeps the
  // subscript inside the palette.
  p.originColor = palette[static_cast<size_t>(p.originColorIndex - 1)];
  p.art = ReadArt(n.At("art"), p.hanging);
  return p;
}

// Reads the members that backgrounds, shelves and decorations share. The position is the size of
// the list before the entry is appended, so the third entry must say index 2, and an index can
// serve as a subscript into its list.
template <typename Info>
void ReadEntryCommon(const Node& n, Info& info, size_t position) {
  info.index = n.At("index").Int(0, 1 << 20);
  if (info.index != static_cast<int32_t>(position)) n.At("index").Fail(Format("must be {0}, its position", position));
  info.worldRequired = n.At("worldRequired").Int(0, 2);
  // The price is also the number of ads a counter waits for, so never 0.
  info.price = n.At("price").Int(1, 1 << 30);
  info.type = n.At("type").Currency();
  info.title = n.At("title").Text();
  info.log = n.At("log").Text();
}

void ReadCustomization(const Json& doc, CatalogueData& out) {
  const Node root{doc, ""};
  for (const Node& c : root.At("planterColors").Items()) out.planterColors.push_back(c.Color());
  // Fourteen colours make subscript 13 valid, the higher of the two dark entries.
  if (out.planterColors.size() < 14) root.At("planterColors").Fail("needs at least 14 colours");
  for (const Node& p : root.At("patterns").Items()) out.patterns.push_back({p.At("name").Text(), p.At("title").Text()});
  if (out.patterns.empty()) root.At("patterns").Fail("needs at least one pattern");
  for (const Node& b : root.At("backgrounds").Items()) {
    BackgroundInfo info;
    ReadEntryCommon(b, info, out.backgrounds.size());
    for (const Node& c : b.At("colors").Items()) info.colors.push_back(c.Color());
    if (info.colors.size() < 2) b.At("colors").Fail("needs at least two colours");
    out.backgrounds.push_back(std::move(info));
  }
  // Worlds 1 and 2 start on shelves 3 and 6; new games own 0, 1 and 3.
  if (out.backgrounds.size() < 2) root.At("backgrounds").Fail("needs at least two backgrounds");
  for (const Node& s : root.At("shelves").Items()) {
    ShelfInfo info;
    ReadEntryCommon(s, info, out.shelves.size());
    info.color = s.At("color").Color();
    out.shelves.push_back(std::move(info));
  }
  // Seven styles make shelf 6 valid, the highest one a world starts on.
  if (out.shelves.size() < 7) root.At("shelves").Fail("needs at least seven shelf styles");
}

void ReadDecorations(const Json& doc, CatalogueData& out) {
  const Node root{doc, ""};
  for (const Node& d : root.At("decorations").Items()) {
    DecorationInfo info;
    ReadEntryCommon(d, info, out.decorations.size());
    info.description = d.At("description").Text();
    out.decorations.push_back(std::move(info));
  }
  // Together with the position check this gives exactly one decoration for each power number, 0 to
  // 14.
  if (out.decorations.size() != static_cast<size_t>(DecorationPowers::Count))
    root.At("decorations").Fail(Format("needs exactly {0} entries, one per power", DecorationPowers::Count));
}

void ReadPlants(const Json& doc, CatalogueData& out) {
  const Node root{doc, ""};
  const char* lists[] = {"world0", "world1", "world2"};
  for (int w = 0; w < 3; ++w) {
    const Node list = root.At(lists[w]);
    for (const Node& p : list.Items()) out.worlds[w].push_back(ReadPlant(p, out.planterColors));
    if (out.worlds[w].empty()) list.Fail("a world needs at least one plant kind");
  }
  for (const Node& p : root.At("special").Items()) out.special.push_back(ReadPlant(p, out.planterColors));

  // Every kind exactly once.
  std::vector<int> seen(PlantTypeCount, 0);
  auto count = [&](const PlantInfo& p) { ++seen[static_cast<size_t>(p.type)]; };
  for (const auto& list : out.worlds)
    for (const auto& p : list) count(p);
  for (const auto& p : out.special) count(p);
  // A doubled kind is the likelier slip (a copied line), so it is named first.
  for (int pass = 0; pass < 2; ++pass)
    for (int32_t t = 0; t < PlantTypeCount; ++t) {
      // The first pass throws on a count above 1 and the second on a count of 0, so each kind that
      // gets past both was counted exactly once.
      const int n = seen[static_cast<size_t>(t)];
      if (pass == 0 ? n > 1 : n == 0)
        throw Bad(
            Format("plant type {0} appears {1} times, must appear once", PlantTypeName(static_cast<PlantType>(t)), n));
    }
  // Indices key the saved records: unique per world together with the specials.
  for (int w = 0; w < 3; ++w) {
    // A fresh set per world lets two worlds use the same index. The specials go into each set
    // again, so a special can't share an index with a plant of any world.
    std::set<int32_t> indices;
    for (const auto* list : {&out.worlds[w], &out.special})
      for (const auto& p : *list)
        if (!indices.insert(p.index).second) throw Bad(Format("{0}: index {1} is used twice", lists[w], p.index));
    // Unlocking stops at the first kind above the player's level.
    for (size_t i = 1; i < out.worlds[w].size(); ++i)
      if (out.worlds[w][i].levelRequired < out.worlds[w][i - 1].levelRequired)
        throw Bad(Format("{0}[{1}]: levelRequired {2} is below the kind before it", lists[w], static_cast<int64_t>(i),
                         out.worlds[w][i].levelRequired));
  }
  // Authored ranks follow the list positions, as the game numbers them.
  for (int w = 0; w < 3; ++w)
    for (size_t i = 0; i < out.worlds[w].size(); ++i) {
      out.worlds[w][i].listIndex = static_cast<int32_t>(i);
      // Worlds are spaced 40 apart: the fifth kind of world1 gets 4 + 40 = 44, and world2 starts
      // at 80. The numbers stay distinct across worlds only while world0 and world1 hold at most
      // 40 kinds each, which isn't checked here.
      out.worlds[w][i].valueIndex = static_cast<int32_t>(i) + 40 * w;
    }
  // Specials are numbered by list position alone; their valueIndex is not set here.
  for (size_t i = 0; i < out.special.size(); ++i) out.special[i].listIndex = static_cast<int32_t>(i);
}

}  // namespace

// All or nothing: the lists fill a local object that is handed out only when every check has
// passed. On a Bad the result holds no data, just the error text.
CatalogueData::Result CatalogueData::Parse(std::string_view plants, std::string_view decorations,
                                           std::string_view customization) {
  CatalogueData data;
  // Moves along with the document being read, so the handler below can tell which file failed.
  const char* file = kCustomizationFile;
  try {
    ReadCustomization(ParseText(customization, file), data);
    file = kDecorationsFile;
    ReadDecorations(ParseText(decorations, file), data);
    file = kPlantsFile;
    ReadPlants(ParseText(plants, file), data);
  } catch (const Bad& e) {
    const std::string what = e.what();
    // Errors from ParseText already carry the file name.
    if (what.rfind(file, 0) == 0) return {std::nullopt, what};
    // Errors from a Node know only their path, so the file goes in front: "catalogue/plants.json:
    // world1[4].title: expected a non-empty string".
    return {std::nullopt, Format("{0}: {1}", file, what)};
  }
  return {std::move(data), {}};
}

CatalogueData::Result CatalogueData::LoadEmbedded() {
  // Must stay in the order of Parse's parameters, since the texts are passed on by position. Parse
  // reads them in a different order.
  const char* files[] = {kPlantsFile, kDecorationsFile, kCustomizationFile};
  std::string_view texts[3];
  for (int i = 0; i < 3; ++i) {
    const auto text = EmbeddedAssets::Find(files[i]);
    if (!text) return {std::nullopt, Format("{0}: missing from the build", files[i])};
    texts[i] = *text;
  }
  return Parse(texts[0], texts[1], texts[2]);
}

}  // namespace verdelle
