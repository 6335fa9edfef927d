// The designer's commands. Numbers are printed as the save document writes
// floats, so what the tool shows is what a save would hold.
#include "EconCommands.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/GameData.h"
#include "core/Main.h"
#include "core/PlayerLevel.h"
#include "core/SaveDocument.h"
#include "economy/AwayEarnings.h"
#include "economy/Boosters.h"
#include "garden/CatalogueData.h"
#include "garden/FloorSale.h"
#include "garden/PlantLevels.h"
#include "platform/Device.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

using Json = nlohmann::json;

// Accepts the whole text or nothing: "12x" leaves characters over, "99999999999" overflows, and a
// leading plus or space is not taken by from_chars. Each gives nullopt, as does an empty string. A
// minus sign is accepted, so callers check the range themselves.
std::optional<int32_t> ParseInt(const std::string& s) {
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// A finite decimal number written out in full ("1.1", "2", "-0.5e1").
std::optional<float> ParseFloat(const std::string& s) {
  float v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // from_chars also reads "inf" and "nan", hence the finite test; a number too large for a float,
  // such as "1e99", is refused through ec.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Exit code 2 marks a mistake in the arguments or the input, and the usage text follows the
// reason. Commands return this value directly.
int Bad(std::ostream& err, const std::string& why) {
  err << "verdelle-econ: " << why << "\n";
  EconCommands::Usage(err);
  return 2;
}

// Reads the optional members of the away document. A reader that meets a wrong type records an
// error and returns the fallback, so reading goes on and Away checks `error` once at the end. A
// later error replaces an earlier one. The document is held by reference and must outlive this
// object.
struct AwayInput {
  const Json& doc;
  std::string error;

  // An explicit null is treated like an absent member, so both lead to the caller's fallback. The
  // pointer refers into the document.
  const Json* Member(const char* name) const {
    auto it = doc.find(name);
    return it == doc.end() || it->is_null() ? nullptr : &*it;
  }
  // Takes the value already looked up; `name` serves just the error text. Integers and fractions
  // are both accepted.
  double Number(const Json* j, const char* name, double fallback) {
    if (!j) return fallback;
    if (!j->is_number()) error = std::string(name) + " must be a number";
    return j->is_number() ? j->get<double>() : fallback;
  }
  bool Bool(const char* name, bool fallback) {
    const Json* j = Member(name);
    if (!j) return fallback;
    if (!j->is_boolean()) error = std::string(name) + " must be true or false";
    return j->is_boolean() ? j->get<bool>() : fallback;
  }
  DateTime Time(const Json* j, const char* name, DateTime fallback) {
    if (!j) return fallback;
    std::optional<DateTime> t;
    // Parsing is tried on strings alone. A number or object leaves `t` empty and so gets the same
    // complaint as an unreadable date.
    if (j->is_string()) t = DateTime::ParseIso(j->get<std::string>());
    if (!t) error = std::string(name) + " must be a date-time text such as 2024-01-15T12:00:00Z";
    return t ? *t : fallback;
  }
  // Accepts a null parent, so lookups can be chained: without "multipliers", each factor's object
  // is null, its inner members are null, and the times keep their fallbacks.
  const Json* Object(const Json* parent, const char* name) {
    if (!parent) return nullptr;
    auto it = parent->find(name);
    if (it == parent->end() || it->is_null()) return nullptr;
    if (!it->is_object()) error = std::string(name) + " must be an object";
    return it->is_object() ? &*it : nullptr;
  }
  // Does no type check of its own; the Time or Number call that receives the result does that and
  // names the member.
  const Json* Inner(const Json* parent, const char* name) {
    if (!parent) return nullptr;
    auto it = parent->find(name);
    return it == parent->end() || it->is_null() ? nullptr : &*it;
  }
};

// Type and level are set before UpdatePrice, which works on the booster it is given. Both commands
// that call this install the configuration and Main::data first, because the price rule looks at
// them.
std::shared_ptr<GameData_Booster> MakeBooster(BoosterType type, int32_t level) {
  auto b = std::make_shared<GameData_Booster>();
  b->type = type;
  b->level = level;
  Boosters::UpdatePrice(*b);
  return b;
}

// The --powerN options and powerN members are modelled as an owned decoration whose index is N.
void PlaceDecoration(GameData_World& world, int32_t index) {
  auto d = std::make_shared<DecorationData>();
  d->index = index;
  world.AddDecorationData(d);
}

}  // namespace

void EconCommands::Usage(std::ostream& err) {
  err << "usage: verdelle-econ value RANK LEVEL\n"
         "       verdelle-econ price RANK LEVEL\n"
         "       verdelle-econ floor WORLD FLOOR [--power6] [--power14]\n"
         "       verdelle-econ levelmax LEVEL\n"
         "       verdelle-econ away < state.json\n"
         "       verdelle-econ catalogue\n"
         "       verdelle-econ booster fertilizer|watering|repellant|offline LEVEL [--power5] [--power14] [--scale B]\n"
         "away reads one JSON object: v, OOWTimestamp, now, fertilizer and watering\n"
         "({\"activated\": date-time, \"value\": seconds}), multipliers ({\"2\": {\"activation\": …,\n"
         "\"expiration\": …}, \"4\", \"10\", \"50\"}), Gardener, Map, power0, power13, power14,\n"
         "offlineLevel; absent members take a new game's values.\n";
}

// args[0] is the command itself, not the program name. Away and catalogue take no arguments, so
// extra ones fall through to the last line; the other commands check their own counts.
int EconCommands::Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Bad(err, "no command given");
  const std::string& command = args[0];
  if (command == "value") return Value(args, out, err);
  if (command == "price") return Price(args, out, err);
  if (command == "floor") return Floor(args, out, err);
  if (command == "levelmax") return LevelMax(args, out, err);
  if (command == "away" && args.size() == 1) return Away(in, out, err);
  if (command == "catalogue" && args.size() == 1) return Catalogue(out, err);
  if (command == "booster") return Booster(args, out, err);
  return Bad(err, "unknown command or arguments: " + command);
}

int EconCommands::Value(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // The count is tested before args is indexed. A wrong count, text that is no integer and a
  // negative number all end in the one message below.
  const auto rank = args.size() == 3 ? ParseInt(args[1]) : std::nullopt;
  const auto level = args.size() == 3 ? ParseInt(args[2]) : std::nullopt;
  if (!rank || !level || *rank < 0 || *level < 0) return Bad(err, "value needs a rank and a level, both 0 or more");
  out << SaveDocument::DoubleText(PlantLevels::GetValue(*rank, *level)) << "\n";
  return 0;
}

int EconCommands::Price(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto rank = args.size() == 3 ? ParseInt(args[1]) : std::nullopt;
  const auto level = args.size() == 3 ? ParseInt(args[2]) : std::nullopt;
  if (!rank || !level || *rank < 0 || *level < 0) return Bad(err, "price needs a rank and a level, both 0 or more");
  out << SaveDocument::DoubleText(PlantLevels::GetPrice(*rank, *level)) << "\n";
  return 0;
}

int EconCommands::Floor(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 3) return Bad(err, "floor needs a world and a floor");
  const auto world = ParseInt(args[1]);
  const auto floor = ParseInt(args[2]);
  bool power6 = false, power14 = false;
  for (size_t i = 3; i < args.size(); ++i) {
    // A repeated option fails its second test and falls to the unknown-option branch, so each flag
    // is accepted once.
    if (args[i] == "--power6" && !power6) {
      power6 = true;
    } else if (args[i] == "--power14" && !power14) {
      power14 = true;
    } else {
      return Bad(err, "unknown option " + args[i]);
    }
  }
  if (!world || *world < 0 || *world > 2) return Bad(err, "the world is 0, 1 or 2");
  // Floors 0 and 1 come open with the world; the one for sale is 2 or above.
  if (!floor || *floor < 2) return Bad(err, "a floor for sale is number 2 or above");
  // A bare world that exists to carry the decorations. It is handed straight to FloorSale::Price,
  // so this command sets up no Main::data.
  GameData_World holder;
  if (power6) PlaceDecoration(holder, 6);
  if (power14) PlaceDecoration(holder, 14);
  // One line with two columns, the price and then the player level required, separated by a tab.
  out << SaveDocument::DoubleText(FloorSale::Price(*world, *floor, &holder)) << "\t"
      << FloorSale::LevelRequired(*world, *floor) << "\n";
  return 0;
}

int EconCommands::LevelMax(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto level = args.size() == 2 ? ParseInt(args[1]) : std::nullopt;
  // A wrong argument count leaves `level` empty, so it is refused together with 0, negative
  // numbers and text.
  if (!level || *level < 1) return Bad(err, "levelmax needs a level, 1 or more");
  out << SaveDocument::DoubleText(PlayerLevel::Requirement(*level)) << "\n";
  return 0;
}

int EconCommands::Away(std::istream& in, std::ostream& out, std::ostream& err) {
  // Reads the stream to its end with whitespace kept. The extra parentheses around the first
  // iterator stop the line from being parsed as a function declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The last argument turns exceptions off, so malformed text comes back as a discarded value and
  // is reported like any other bad input.
  const Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return Bad(err, "away reads one JSON object on standard input");
  AwayInput input{doc, {}};

  // The configuration a new game of this build runs with.
  ZarnJsonData::data.Defaults = ZarnJsonData::ShippedDefaults();
  auto& defaults = ZarnJsonData::data.Defaults;
  // The shipped defaults are put in place first and serve as the fallbacks, so an absent member
  // leaves the shipped setting unchanged.
  defaults.Gardener = input.Bool("Gardener", defaults.Gardener);
  defaults.Map = input.Bool("Map", defaults.Map);

  // Giving "now" makes a run repeatable; otherwise the device clock is read.
  const DateTime now = input.Time(input.Member("now"), "now", Device::clock().UtcNow());
  Main::data = std::make_unique<GameData>();
  GameData& data = *Main::data;
  data.worlds.emplace();
  data.islands.emplace();
  auto world = std::make_shared<GameData_World>();
  auto island = std::make_shared<GameData_Island>();
  data.worlds->set(0, world);
  data.islands->set(0, island);
  // The current world and island are plain pointers; the shared pointers stored at position 0 keep
  // their targets alive.
  data.currentWorld = world.get();
  data.currentIsland = island.get();

  // An absent timestamp falls back to `now`, which means no time away at all.
  world->OOWTimestamp = input.Time(input.Member("OOWTimestamp"), "OOWTimestamp", now);
  auto plant = std::make_shared<PlantData>();
  // A single plant carries the whole of `v`, so the world's plants add up to exactly the given
  // number.
  plant->value = input.Number(input.Member("v"), "v", 0.0);
  world->AddPlantData(plant);

  const double offline = input.Number(input.Member("offlineLevel"), "offlineLevel", 1.0);
  // Read as a double so that a fraction can be noticed: 2.5 becomes 2 when cast, the two differ,
  // and the input is refused rather than cut down to level 2.
  if (offline != static_cast<int32_t>(offline)) input.error = "offlineLevel must be a whole number";
  island->offlineEarnings = MakeBooster(BoosterType::OfflineEarnings, static_cast<int32_t>(offline));
  island->fertilizer = MakeBooster(BoosterType::Fertilizer, 1);
  island->watering = MakeBooster(BoosterType::Watering, 1);
  // The pairs hold copies of the shared pointers, so writing through `booster` changes the
  // island's own objects. Errors carry the booster's name: a bad value inside "watering" is
  // reported as watering.
  for (auto [name, booster] : {std::pair{"fertilizer", island->fertilizer}, std::pair{"watering", island->watering}}) {
    const Json* b = input.Object(&doc, name);
    booster->activated = input.Time(input.Inner(b, "activated"), name, booster->activated);
    booster->value = input.Number(input.Inner(b, "value"), name, booster->value);
  }
  const Json* multipliers = input.Object(&doc, "multipliers");
  // Ties each factor's key in the document to the two GameData fields it fills. The pointers write
  // straight into `data`, and an absent member writes back the value already there.
  const struct {
    const char* factor;
    DateTime* activation;
    DateTime* expiration;
  } runs[] = {{"2", &data.multi_2_activation, &data.multi_2_expiration},
              {"4", &data.multi_4_activation, &data.multi_4_expiration},
              {"10", &data.multi_10_activation, &data.multi_10_expiration},
              {"50", &data.multi_50_activation, &data.multi_50_expiration}};
  for (const auto& run : runs) {
    const Json* m = input.Object(multipliers, run.factor);
    *run.activation = input.Time(input.Inner(m, "activation"), "activation", *run.activation);
    *run.expiration = input.Time(input.Inner(m, "expiration"), "expiration", *run.expiration);
  }
  // One world is both the one asked and the current one: power 0 is tested
  // where it stands, 13 and 14 where the player is, and here they coincide.
  if (input.Bool("power0", false)) PlaceDecoration(*world, 0);
  if (input.Bool("power13", false)) PlaceDecoration(*world, 13);
  if (input.Bool("power14", false)) PlaceDecoration(*world, 14);
  // Checked after every member has been read and before anything is computed or printed, so a
  // refused document produces no partial answer. The global state is dropped on this path too.
  if (!input.error.empty()) {
    Main::data.reset();
    return Bad(err, input.error);
  }

  // Must come before the printing below: it stores the earnings in the world, and Paid then works
  // out the payout from that stored amount and the offline booster's level.
  AwayEarnings::UpdateOOWEarnings(*world, now);
  const int32_t level = island->offlineEarnings->level;
  out << "{\"cap\":" << AwayEarnings::GetOOCap(*world)
      << ",\"OOWEarnings\":" << SaveDocument::DoubleText(world->OOWEarnings)
      << ",\"paid\":" << SaveDocument::DoubleText(AwayEarnings::Paid(world->OOWEarnings, level, world.get())) << "}\n";
  Main::data.reset();
  return 0;
}

int EconCommands::Catalogue(std::ostream& out, std::ostream& err) {
  auto loaded = CatalogueData::LoadEmbedded();
  // Returns 1 without the usage text, because a catalogue that fails to load is not a mistake in
  // the arguments.
  if (!loaded.data) {
    err << "verdelle-econ: " << loaded.error << "\n";
    return 1;
  }
  // Heading lines begin with #, which lets a script tell them from the tab-separated rows.
  out << "# position\tindex\ttype\ttitle\tlevelRequired\tvalueIndex\tprice\tvalue1\tvalue50\n";
  for (int w = 0; w < 3; ++w) {
    out << "# world " << w << "\n";
    const auto& list = loaded.data->worlds[w];
    // The position restarts at 0 in each world and is printed beside the plant's own index, since
    // the two need not agree.
    for (size_t p = 0; p < list.size(); ++p) {
      const PlantInfo& info = list[p];
      // The price and both values are looked up by valueIndex, not by position or index. The last
      // three columns are the price at level 1, then the value at level 1 and at level 50.
      out << p << "\t" << info.index << "\t" << PlantTypeName(info.type) << "\t" << info.title << "\t"
          << info.levelRequired << "\t" << info.valueIndex << "\t"
          << SaveDocument::DoubleText(PlantLevels::GetPrice(info.valueIndex, 1)) << "\t"
          << SaveDocument::DoubleText(PlantLevels::GetValue(info.valueIndex, 1)) << "\t"
          << SaveDocument::DoubleText(PlantLevels::GetValue(info.valueIndex, 50)) << "\n";
    }
  }
  return 0;
}

// The booster's value, price and cooldown at a level, as the game computes
// them: B is the configuration's Booster_Prices.
int EconCommands::Booster(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() < 3) return Bad(err, "booster needs a type and a level");
  static const std::pair<const char*, BoosterType> kTypes[] = {{"fertilizer", BoosterType::Fertilizer},
                                                               {"watering", BoosterType::Watering},
                                                               {"repellant", BoosterType::Repellant},
                                                               {"offline", BoosterType::OfflineEarnings}};
  std::optional<BoosterType> type;
  for (const auto& [name, t] : kTypes)
    if (args[1] == name) type = t;
  if (!type) return Bad(err, "the booster is fertilizer, watering, repellant or offline");
  const auto level = ParseInt(args[2]);
  if (!level || *level < 1) return Bad(err, "a booster level is 1 or more");
  bool power5 = false, power14 = false;
  float scale = 1.0f;
  // Kept apart from `scale` so that a second --scale is refused even when the first one gave the
  // default 1.
  bool scaleGiven = false;
  for (size_t i = 3; i < args.size(); ++i) {
    if (args[i] == "--power5" && !power5) {
      power5 = true;
    } else if (args[i] == "--power14" && !power14) {
      power14 = true;
    } else if (args[i] == "--scale" && !scaleGiven && i + 1 < args.size()) {
      // Steps past the number so that the loop does not read it as an option. A --scale with
      // nothing after it fails the length test above and is reported as an unknown option.
      const auto b = ParseFloat(args[++i]);
      if (!b) return Bad(err, "--scale needs a number, such as 1.1");
      scale = *b;
      scaleGiven = true;
    } else {
      return Bad(err, "unknown option " + args[i]);
    }
  }
  ZarnJsonData::data.Defaults = ZarnJsonData::ShippedDefaults();
  // Replaces the shipped price scale before the booster is made, since MakeBooster computes the
  // price at once.
  ZarnJsonData::data.Defaults.Booster_Prices = scale;
  // The powers are held by the current world, where the price rule looks.
  Main::data = std::make_unique<GameData>();
  Main::data->worlds.emplace();
  auto world = std::make_shared<GameData_World>();
  Main::data->worlds->set(0, world);
  Main::data->currentWorld = world.get();
  if (power5) PlaceDecoration(*world, 5);
  if (power14) PlaceDecoration(*world, 14);
  // Comes after the decorations are placed, so the price already reflects power 5 and power 14.
  const auto b = MakeBooster(*type, *level);
  const bool offline = *type == BoosterType::OfflineEarnings;
  // Three tab-separated columns: value, price and cooldown in seconds. The offline booster prints
  // 0 as its value.
  out << SaveDocument::DoubleText(offline ? 0.0 : b->value) << "\t" << SaveDocument::DoubleText(b->price) << "\t"
      << SaveDocument::DoubleText(Boosters::CooldownSpan(*b).TotalSeconds()) << "\n";
  // Dropped after the output, because the cooldown is still being computed while the line is
  // written.
  Main::data.reset();
  return 0;
}

}  // namespace verdelle
