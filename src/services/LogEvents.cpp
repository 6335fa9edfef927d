// The analytics event vocabulary.
#include "services/LogEvents.h"

#include <limits>

#include "core/Format.h"
#include "core/Main.h"
#include "platform/Device.h"
#include "publisher/SDKBundleManager.h"

namespace verdelle {
namespace {

// Turns game actions into analytics events: the public methods build a name and parameters, and
// this helper passes them to the analytics manager of SDKBundleManager. Player values are read
// from Main::data at the moment of the call, with a fallback such as 0 when it is not set.
// AdShownRewarded also writes state: it keeps the count of rewarded videos and two one-time flags
// in the device's store, and weighs the count against the hours since the first launch.
void Send(const std::string& name, std::optional<EventParameters> parameters = std::nullopt) {
  SDKBundleManager::Instance().analyticsManager.TrackEvent(name, parameters);
}

struct RewardEvent {
  AdRewardSource source;
  const char* event;
  const char* placement;
};

// AdShownRewarded walks the whole table without stopping at a match, so a second row for a source
// would send a second event and add a second "placement". A source with no row still gets the
// general event, without a placement.
constexpr RewardEvent kRewardEvents[] = {
    {AdRewardSource::OfflineEarnings, "ad_offline_earnings_triple_shown", "offline_earnings_triple"},
    {AdRewardSource::PlantAccelerate, "ad_plant_now_shown", "plant_now"},
    {AdRewardSource::ReloadBoosters, "ad_bonus_reset_shown", "bonus_reset"},
    {AdRewardSource::LevelUp, "ad_level_up_triple_shown", "level_up_triple"},
    {AdRewardSource::FlyingBonus, "ad_flying_bonus_shown", "flying_bonus"},
    {AdRewardSource::Customization, "ad_custo_shown", "custo_unlock"},
    {AdRewardSource::SpecialEvent, "ad_season_event_shown", "season_event"},
};

// Runs parallel to kItems: one pack index reads both, so the two need the same order and length,
// and the 6 in BuyOxygenPack must match them.
constexpr const char* kBoosters[] = {"booster_ts_1",  "booster_ts_8",   "booster_ts_24",
                                     "booster_ts_72", "booster_ts_168", "booster_ts_336"};
constexpr const char* kItems[] = {"item_ts_1", "item_ts_8", "item_ts_24", "item_ts_72", "item_ts_168", "item_ts_336"};

double HoursSinceFirstLaunch() {
  // Zero hours keeps a call without player data in the earliest window, where the one-time 48 and
  // 72 hour reports are not reached.
  if (!Main::data) return 0;
  return (Device::clock().UtcNow() - Main::data->firstLaunchTime.ToUniversalTime()).TotalHours();
}

// Sets a stored flag once; true when this call set it.
bool SetOnce(const char* key) {
  KeyValueStore& store = Device::store();
  if (store.GetInt(key, 0) == 1) return false;
  store.SetInt(key, 1);
  return true;
}

}  // namespace

std::string LogEvents::GetLevelRange() { return GetLevelRange(Main::data ? Main::data->level : 1); }

std::string LogEvents::GetLevelRange(int level) {
  const int step = level <= 20 ? 5 : 10;
  const int q = level / step;
  return Format("{0} - {1}", q * step + 1, q * step + step);
}

void LogEvents::LevelAchieved() {
  Send("level_achieved", EventParameters{{"level", Main::data ? Main::data->level : 0}});
}

void LogEvents::CrystalSpent(int amount) { Send("hc_spent", EventParameters{{"amount", amount}}); }

void LogEvents::CrystalsSpent(const std::string& sink) { Send("gems_spent", EventParameters{{"sink", sink}}); }

void LogEvents::BuyOxygenPack(int pack) {
  // An index outside 0 to 5 still sends both events, with an empty text, and does not read past
  // the arrays.
  const bool known = pack >= 0 && pack < 6;
  Send("booster_bought", EventParameters{{"booster", std::string(known ? kBoosters[pack] : "")}});
  Send("item_received", EventParameters{{"item", std::string(known ? kItems[pack] : "")}});
}

void LogEvents::World2Unlocked() { Send("world_2_unlock", EventParameters{{"level range", GetLevelRange()}}); }
void LogEvents::World3Unlocked() { Send("world_3_unlock", EventParameters{{"level range", GetLevelRange()}}); }

void LogEvents::WorldCompleted(int n) {
  Send(Format("world{0}_completed", n), EventParameters{{"level range", GetLevelRange()}});
}

void LogEvents::MoveToWorld(int from, int to) {
  Send("move_world", EventParameters{{"world", Format("I1W{0} to I1W{1}", from + 1, to + 1)}});
}

void LogEvents::SetSounds(bool on) { Send(on ? "sound_off_to_on" : "sound_on_to_off"); }
void LogEvents::SetMusic(bool on) { Send(on ? "music_off_to_on" : "music_on_to_off"); }

void LogEvents::PlantPlanted(const std::string& title) {
  std::string type = title;
  // Lowers ASCII letters only, so "Aloe Vera" becomes "aloe_vera" and other bytes pass through
  // unchanged.
  for (char& c : type) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == ' ') c = '_';
  }
  Send("plant_planted", EventParameters{{"type", type}});
}

void LogEvents::ShelfBought() {
  const int floors = Main::data && Main::data->currentWorld ? Main::data->currentWorld->floors : 0;
  Send("shelf_bought", EventParameters{{"number", floors}});
}

void LogEvents::TotalCrystals() {
  Send("hc_total", EventParameters{{"hc", Main::data ? Main::data->crystals : 0},
                                   {"day", Device::store().GetInt(kDailyRewardsDayKey, 1)}});
}

void LogEvents::CrystalsDifference(int amount) { Send("hc_difference", EventParameters{{"amount", amount}}); }

void LogEvents::ReportCrystals() {
  TotalCrystals();
  if (Main::data) CrystalsDifference(Main::data->crystals - Main::data->crystals_difference);
}

void LogEvents::JoinPanel(const std::string& variantId) { Send("JoinPanel", EventParameters{{"Panel", variantId}}); }

void LogEvents::AdShownRewarded(AdRewardSource source) {
  EventParameters params;
  for (const auto& r : kRewardEvents) {
    if (r.source != source) continue;
    Send(r.event);
    params.emplace_back("placement", std::string(r.placement));
  }
  Send("ad_rewarded_shown", params);

  KeyValueStore& store = Device::store();
  const int stored = store.GetInt(kRewardedCountKey, 0);
  // Stays at the largest int instead of overflowing.
  const int c = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
  store.SetInt(kRewardedCountKey, c);
  if (c == 10 || c == 20 || c == 30) Send(Format("{0}th_rewarded", c));

  double h = HoursSinceFirstLaunch();
  // The branches exclude one another: a 10th video at 20 hours sends "10th_rv_24h", a 7th at 30
  // hours sends "7th_rv_first_48h".
  if (h <= 24) {
    if (c == 10) Send("10th_rv_24h");
  } else if (h <= 48) {
    if (c == 7) Send("7th_rv_first_48h");
    if (c == 15) Send("15th_rv_48h");
  } else if (SetOnce(k48HoursKey)) {
    Send("rvs_first_48h", EventParameters{{"rvs", std::to_string(c)}});
  }
  // Separate from the 48 hour chain, so one call at 80 hours can send both one-time reports.
  h = HoursSinceFirstLaunch();
  if (h <= 72) {
    if (c == 9) Send("9th_rv_first_72h");
  } else if (SetOnce(k72HoursKey)) {
    Send("rvs_first_72h", EventParameters{{"rvs", std::to_string(c)}});
  }
}

}  // namespace verdelle
