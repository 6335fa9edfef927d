// Away earnings of one world: the base term for the capped time away, plus
// the periods in which fertiliser, watering and multipliers were running.
#include "economy/AwayEarnings.h"

#include <cmath>
#include <optional>

#include "core/DateTimeRange.h"
#include "core/GameData.h"
#include "core/Main.h"
#include "economy/Earnings.h"
#include "garden/DecorationPowers.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// Prices a stretch of absence at the world's present rate, so changes of production along the way
// are not replayed. UpdateOOWEarnings clips the fertilizer, watering and multiplier runs to the
// span from OOWTimestamp to now, sums their bonuses, adds the capped base term and overwrites
// OOWEarnings. It leaves the timestamp alone, so a second call recomputes instead of adding twice.
// Share and Paid only scale a figure handed to them; closing the period is up to the caller.
std::optional<DateTimeRange> BoosterPeriod(const GameData_Booster* booster, const DateTimeRange& away) {
  if (!booster) return std::nullopt;
  // The effect lasts the whole seconds of its value.
  const DateTime end = booster->activated + TimeSpan::FromSeconds(std::trunc(booster->value));
  return DateTimeRange(booster->activated, end).Intersection(away);
}

}  // namespace

double AwayEarnings::Share(double oowEarnings, int32_t offlineLevel) {
  // Level 1 gives 5 + 5 = 10 percent, so 1001 earned becomes 100.1 and is rounded up to 101.
  return std::ceil(oowEarnings * static_cast<double>(5 * offlineLevel + 5) * 0.01);
}

double AwayEarnings::Paid(double oowEarnings, int32_t offlineLevel, const GameData_World* current) {
  return Share(oowEarnings, offlineLevel) * DecorationPowers::Value(13, current);
}

int32_t AwayEarnings::BaseCapHours() {
  const auto& d = ZarnJsonData::data.Defaults;
  if (d.Gardener) return 10;
  return d.Map ? 8 : 48;
}

int32_t AwayEarnings::GetOOCap(const GameData_World& world) {
  const GameData_World* current = Main::data ? Main::data->currentWorld : nullptr;
  // Power 0 counts where it stands; power 14 where the player is.
  return AwayEarnings::BaseCapHours() + static_cast<int32_t>(DecorationPowers::Value(0, &world, current));
}

void AwayEarnings::UpdateOOWEarnings(GameData_World& world, DateTime now) {
  const double v = Earnings::GetEarningsPerSec(world);
  const DateTimeRange away(world.OOWTimestamp, now);
  const GameData_Island* island = Main::data ? Main::data->currentIsland : nullptr;
  const auto fertilizer = island ? island->GetBooster(BoosterType::Fertilizer) : nullptr;
  const auto watering = island ? island->GetBooster(BoosterType::Watering) : nullptr;

  const auto f = BoosterPeriod(fertilizer.get(), away);
  const auto w = BoosterPeriod(watering.get(), away);
  std::optional<DateTimeRange> both;
  if (f && w) both = f->Intersection(*w);

  double g = 0.0;
  const double x = both ? both->TotalSeconds() : 0.0;
  // The overlap x is paid at 3 * 10 and taken out of both single terms below, so it is not counted
  // again. With v = 2, 20 s of fertilizer, 10 s of watering and 5 s shared: 300 + 90 + 100 = 490.
  if (both) g = v * x * 3 * 10;
  if (f) g = g + v * (f->TotalSeconds() - x) * 3;
  if (w) g = g + v * (w->TotalSeconds() - x) * 10;

  if (Main::data) {
    const GameData& d = *Main::data;
    const double capSeconds = AwayEarnings::BaseCapHours() * 3600.0;
    const struct {
      int factor;
      DateTime activation, expiration;
    } runs[] = {{2, d.multi_2_activation, d.multi_2_expiration},
                {4, d.multi_4_activation, d.multi_4_expiration},
                {10, d.multi_10_activation, d.multi_10_expiration},
                {50, d.multi_50_activation, d.multi_50_expiration}};
    for (const auto& run : runs) {
      const auto m = DateTimeRange(run.activation, run.expiration).Intersection(away);
      if (!m) continue;
      double seconds = m->TotalSeconds();
      if (seconds >= capSeconds) seconds = capSeconds;
      // The base term already holds one share of the rate, hence factor - 1: 60 s of the tenfold
      // run at v = 2 adds 1080 to the base's 120.
      g = g + v * seconds * (run.factor - 1);
    }
  }

  // A clock set back behind the timestamp earns nothing at all.
  if (now < world.OOWTimestamp) {
    world.OOWEarnings = 0.0;
    return;
  }
  TimeSpan t = now - world.OOWTimestamp;
  const TimeSpan cap = TimeSpan::FromHours(GetOOCap(world));
  if (t >= cap) t = cap;
  world.OOWEarnings = g + v * t.TotalSeconds();
}

}  // namespace verdelle
