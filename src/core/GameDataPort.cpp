// The port of the per-key legacy layout, step by step in the order of its table.
#include "core/GameDataPort.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/MyLog.h"
#include "platform/Device.h"

namespace verdelle {
namespace {

using nlohmann::json;

// A memory store nobody writes: every legacy key reads as its default.
const KeyValueStore& EmptyStore() {
  // Built on first use and then shared by every caller that has no store.
  static const MemoryStore empty;
  return empty;
}

// Lets the New... functions serve both the port, which passes a store, and repairs, which pass
// null and get the values of a new game.
const KeyValueStore& Or(const KeyValueStore* store) { return store ? *store : EmptyStore(); }

bool Flag(const KeyValueStore& s, const std::string& key, int32_t defaultValue) {
  return s.GetInt(key, defaultValue) == 1;  // only 1 ever meant true
}

std::optional<int64_t> ParseInt64(std::string_view text) {
  int64_t v = 0;
  // The whole text must be one number: "12x", an empty text, a leading space or a plus sign gives
  // no value, as does a number beyond 64 bits.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

// A date-time kept as the decimal text of its 64-bit binary form.
std::optional<DateTime> BinaryDateTime(const KeyValueStore& s, const std::string& key, const std::string& def) {
  // The default goes through the same parsing as a stored text, so it must be a decimal number
  // too. No value comes back only when the text does not parse, and the callers choose their own
  // fallback.
  const auto v = ParseInt64(s.GetString(key, def));
  if (!v) return std::nullopt;
  return DateTime::FromBinary(*v);
}

// Ties a booster type to the key it carries in the new state and to the legacy keys its level and
// free upgrade are read from. A null freeUpgradeKey means no free upgrade.
struct BoosterRow {
  BoosterType type;
  const char* key;
  const char* levelKey;  // null: fixed level 0
  const char* freeUpgradeKey;
};

// Steps 14-18 of the port.
constexpr BoosterRow kBoosters[] = {
    {BoosterType::ReloadBoosters, "reloadBoosters-island0", nullptr, nullptr},
    {BoosterType::OfflineEarnings, "offlineEarnings-island0", "offlineEarnings-level",
     "BoosterButton-freeUpgradeOffline"},
    {BoosterType::Fertilizer, "fertilizer-island0", "booster1", "BoosterButton-freeUpgrade1"},
    {BoosterType::Watering, "watering-island0", "booster2", "BoosterButton-freeUpgrade2"},
    {BoosterType::Repellant, "repellant-island0", "booster3", "BoosterButton-freeUpgrade3"},
};

// An exact member name first, otherwise one that differs only in letter case.
const json* Member(const json& object, std::string_view name) {
  // `object` must be a JSON object, since asking an array iterator for its key throws. The result
  // points into `object` and lives no longer than it does.
  if (auto it = object.find(name); it != object.end()) return &*it;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& k = it.key();
    if (k.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < k.size() && same; ++i) {
      // The cast matters: tolower is undefined for the negative values a plain char can hold in
      // non-ASCII text.
      same = std::tolower(static_cast<unsigned char>(k[i])) == std::tolower(static_cast<unsigned char>(name[i]));
    }
    if (same) return &*it;
  }
  return nullptr;
}

// The field keeps the value it had when the member is missing, is not a number, has a fractional
// part or does not fit 32 bits, so callers set the default beforehand.
void ReadInt(const json& o, std::string_view name, int32_t& field) {
  const json* m = Member(o, name);
  if (!m || !m->is_number()) return;
  if (m->is_number_float()) {
    // An integral number written with a fraction or an exponent (3.0, 1E+2).
    const double v = m->get<double>();
    // The range is tested before the cast because converting an out-of-range double to an integer
    // is undefined. 1E+2 gives 100, while 2.5 leaves the field alone.
    if (v == std::trunc(v) && v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
      field = static_cast<int32_t>(v);
    }
    return;
  }
  // The parser stores non-negative integers as unsigned, so they are compared as such; read as
  // signed, a huge one could wrap to a negative that passes the range test. 3000000000 is above
  // 2147483647 and leaves the field alone.
  if (m->is_number_unsigned()) {
    const auto u = m->get<uint64_t>();
    if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) field = static_cast<int32_t>(u);
    return;
  }
  const auto v = m->get<int64_t>();
  if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
    field = static_cast<int32_t>(v);
  }
}

void ReadDouble(const json& o, std::string_view name, double& field) {
  const json* m = Member(o, name);
  if (!m) return;
  if (m->is_number()) {
    field = m->get<double>();
  } else if (m->is_string()) {
    // JSON numbers cannot express these three values, so they arrive as strings; other strings
    // leave the field unchanged.
    const auto& s = m->get_ref<const std::string&>();
    if (s == "NaN") field = std::numeric_limits<double>::quiet_NaN();
    if (s == "Infinity") field = std::numeric_limits<double>::infinity();
    if (s == "-Infinity") field = -std::numeric_limits<double>::infinity();
  }
}

std::shared_ptr<PlantData> ReadPlant(const json& o) {
  // Members absent from the record keep the defaults of PlantData, so an empty object becomes a
  // level 0 plant of index 0.
  auto p = std::make_shared<PlantData>();
  ReadInt(o, "floor", p->floor);
  ReadInt(o, "place", p->place);
  ReadInt(o, "index", p->index);
  ReadInt(o, "level", p->level);
  ReadInt(o, "plantNumber", p->plantNumber);
  ReadInt(o, "planterColor", p->planterColor);
  ReadInt(o, "pattern", p->pattern);
  // Only a JSON true or false is taken; a number such as 1 leaves the plant unplanted.
  if (const json* m = Member(o, "planted"); m && m->is_boolean()) p->planted = m->get<bool>();
  ReadDouble(o, "value", p->value);
  return p;
}

// Legacy oxygen and level texts; a not-a-number becomes a fixed generous value.
double LegacyAmount(const KeyValueStore& s, const std::string& key, double valueForNaN) {
  // A missing key reads as "0", and text that is no number also gives 0, so the port goes on. Only
  // a not-a-number takes the replacement; infinities pass through.
  const auto v = GameDataPort::ParseDecimal(s.GetString(key, "0"));
  if (!v) return 0;
  return std::isnan(*v) ? valueForNaN : *v;
}

}  // namespace

std::optional<double> GameDataPort::ParseDecimal(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<double>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  bool negative = false;
  // from_chars accepts no plus sign, so the sign is taken off by hand and applied at the end. "
  // -1.5E3 " is trimmed, leaves 1.5E3, parses to 1500 and returns -1500.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Only digits may start the number: from_chars would also take "inf" and "nan(...)".
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
    return std::nullopt;
  }
  double v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  // Leftover characters reject the text, so "1,5" is no number rather than 1; a magnitude outside
  // the range of a double, such as 1e999, is rejected too.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return negative ? -v : v;
}

std::optional<InsertionMap<int32_t, std::optional<PlantList>>> GameDataPort::ReadPlantDatas(std::string_view text) {
  // With exceptions off, malformed text yields a discarded value instead of a throw.
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  InsertionMap<int32_t, std::optional<PlantList>> plants;
  const json* list = Member(root, "list");
  // An object without a usable list is readable and simply holds no plants. NewWorld0 relies on
  // the difference: it plants the first plant for no value, but accepts an empty map as it is.
  if (!list || !list->is_array()) return plants;
  for (const json& item : *list) {
    if (!item.is_object()) continue;  // a null record has no kind to be filed under
    auto plant = ReadPlant(item);
    // Plants are grouped by index in the order of the list: records of index 3, 1, 3 give group 3
    // two plants and group 1 one. The index is read before the plant is moved away.
    auto& group = plants[plant->index];
    if (!group) group.emplace();
    group->push_back(std::move(plant));
  }
  return plants;
}

std::shared_ptr<GameData_Booster> GameDataPort::NewBooster(BoosterType type, const KeyValueStore* store) {
  const KeyValueStore& s = Or(store);
  for (const BoosterRow& row : kBoosters) {
    if (row.type != type) continue;
    auto b = std::make_shared<GameData_Booster>();
    b->key = row.key;
    b->type = row.type;
    // A booster without a level key gets 0, not the 1 that a missing level key in the store stands
    // for.
    b->level = row.levelKey ? s.GetInt(row.levelKey, 1) : 0;
    b->freeUpgrade = row.freeUpgradeKey ? Flag(s, row.freeUpgradeKey, 0) : false;
    b->activated = DateTime::MinValue();
    return b;
  }
  return nullptr;
}

std::vector<const char*> GameDataPort::AddMissingBoosters(GameData_Island& island) {
  struct Slot {
    // A reference to the island's own member, so assigning through the slot fills the island
    // itself.
    std::shared_ptr<GameData_Booster>& booster;
    BoosterType type;
    const char* name;
  };
  const Slot slots[] = {
      {island.reloadBoosters, BoosterType::ReloadBoosters, "reloadBoosters"},
      {island.fertilizer, BoosterType::Fertilizer, "fertilizer"},
      {island.watering, BoosterType::Watering, "watering"},
      {island.repellant, BoosterType::Repellant, "repellant"},
      {island.offlineEarnings, BoosterType::OfflineEarnings, "offlineEarnings"},
  };
  std::vector<const char*> created;
  for (const Slot& slot : slots) {
    if (slot.booster) continue;
    // No store is passed, so a booster added here starts from the defaults, even if legacy levels
    // exist.
    slot.booster = NewBooster(slot.type);
    created.push_back(slot.name);
  }
  return created;
}

std::shared_ptr<GameData_Island> GameDataPort::NewIsland(const KeyValueStore* store) {
  auto island = std::make_shared<GameData_Island>();
  island->bubbleType = BubbleType::Green;
  island->reloadBoosters = NewBooster(BoosterType::ReloadBoosters, store);
  island->offlineEarnings = NewBooster(BoosterType::OfflineEarnings, store);
  island->fertilizer = NewBooster(BoosterType::Fertilizer, store);
  island->watering = NewBooster(BoosterType::Watering, store);
  island->repellant = NewBooster(BoosterType::Repellant, store);
  return island;
}

std::shared_ptr<GameData_World> GameDataPort::NewWorld0(const KeyValueStore* store) {
  const KeyValueStore& s = Or(store);
  auto world = std::make_shared<GameData_World>();
  // Step 11: the away-earnings stamp was kept as a local time.
  const std::string nowText = std::to_string(Device::clock().Now().ToBinary());
  // The current local time is the default, so a player without a stamp gets one of now and no time
  // away. Text that does not parse ends the same way through UtcNow.
  const auto stamp = BinaryDateTime(s, "offlineEarnings-timestamp", nowText);
  world->OOWTimestamp = stamp ? stamp->ToUniversalTime() : Device::clock().UtcNow();
  world->floors = s.GetInt("floors", 3);  // step 12
  // Step 19.
  const std::string plantDatas = s.GetString("plantDatas", "");
  std::optional<InsertionMap<int32_t, std::optional<PlantList>>> plants;
  // Empty text means no plants were stored and passes without a warning; unreadable text is
  // logged. Both lead to the first plant below.
  if (!plantDatas.empty()) {
    plants = ReadPlantDatas(plantDatas);
    if (!plants) MyLog::LogWarning("the legacy \"plantDatas\" text is not readable; starting with the first plant");
  }
  if (plants) {
    world->plants = std::move(*plants);
  } else {
    // The first plant a new player sees: kind 0 on the first place.
    auto seed = std::make_shared<PlantData>();
    seed->floor = 0;
    seed->place = 0;
    seed->index = 0;
    seed->level = 0;
    world->plants.emplace();
    world->AddPlantData(std::move(seed));
  }
  return world;
}

std::unique_ptr<GameData> GameDataPort::Build(const KeyValueStore& s) {
  auto d = std::make_unique<GameData>();
  d->isNightMode = Flag(s, "isNightMode", 0);
  // The one flag here that defaults to 1: a store without the key has vibrations on.
  d->hasVibrations = Flag(s, "vibrations", 1);
  d->askedForNotifications = Flag(s, "askedForPermission", 0);
  // Text that is not a number counts as never launched; the bootstrap stamps it.
  d->firstLaunchTime = BinaryDateTime(s, "firstLaunchTime", "0").value_or(DateTime::MinValue());
  d->GDPRAccepted = Flag(s, "agreed_gdpr", 0);
  d->userRated = Flag(s, "user_rated", 0);
  d->rateShowCount = s.GetInt("rateShow_count", 0);
  d->tutorialShowed = Flag(s, "tutorialShowed", 0);
  d->dailyRewardsEnabled = true;
  d->worlds.emplace();
  // World and island are both filed under 0, the number `world` is set to below and the one the
  // loader looks the island up by.
  d->worlds->set(0, NewWorld0(&s));  // steps 10-12 and 19
  d->islands.emplace();
  d->islands->set(0, NewIsland(&s));  // steps 13-18
  d->world = 0;
  // The lookup needs no null check because island 0 was set just above.
  d->islands->get(0)->get()->bubbles = LegacyAmount(s, "bubbles", 104054280.0);
  d->level = s.GetInt("level", 1);
  d->levelValue = LegacyAmount(s, "levelValue", 100000000.0);
  d->levelValueMax = 500;
  d->crystals = s.GetInt("crystals", 0);
  d->crystals_spent = s.GetInt("crystals_spent", 0);
  return d;
}

// clang-format off
const std::vector<std::string>& GameDataPort::LegacyKeys() {
  // Keep this list in step with the keys read above: the loader uses it to name what was ported
  // and to tell a ported game from a new one, so a key left out would go unnoticed there.
  static const std::vector<std::string> keys = {
      "isNightMode", "vibrations", "askedForPermission", "firstLaunchTime", "agreed_gdpr", "user_rated",
      "rateShow_count", "tutorialShowed", "offlineEarnings-timestamp", "floors", "offlineEarnings-level",
      "BoosterButton-freeUpgradeOffline", "booster1", "BoosterButton-freeUpgrade1", "booster2",
      "BoosterButton-freeUpgrade2", "booster3", "BoosterButton-freeUpgrade3", "plantDatas", "bubbles", "level",
      "levelValue", "crystals", "crystals_spent"};
  return keys;
}
// clang-format on

}  // namespace verdelle
