// A booster's strength and price, its use, the effects it runs on game time,
// resuming them after a restart, and its cooldown.
#include "economy/Boosters.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/Main.h"
#include "core/RoundHalfEven.h"
#include "core/SceneViews.h"
#include "core/Timer.h"
#include "economy/Earnings.h"
#include "garden/DecorationPowers.h"
#include "platform/Device.h"
#include "services/ZarnJsonData.h"

namespace verdelle {
namespace {

// The price exponent is formed in single precision, as it always was, then
// the power is taken in double precision.
double Curve(int32_t level, float exponent, double factor) {
  const float scale = ZarnJsonData::data.Defaults.Booster_Prices;
  const double e = static_cast<double>(scale * exponent);
  return RoundHalfEven(std::pow(static_cast<double>(level), e) * factor);
}

std::shared_ptr<GameData_Island> CurrentIsland() {
  GameData* data = Main::data.get();
  if (!data || !data->islands) return nullptr;
  for (auto& [number, island] : *data->islands)
    if (island && island.get() == data->currentIsland) return island;
  return nullptr;
}

// Sets the fertilizer's factor for `seconds` of game time. The reset of an
// earlier use is dropped, so the factor lasts from the latest use, as its fog
// and icon show.
void RaiseProduction(float seconds) {
  std::shared_ptr<GameData_Island> island = CurrentIsland();
  if (!island || !Main::HasTasks()) return;
  island->boosterProduction = DecorationPowers::Current(10);
  Main::Tasks().Cancel(island->boosterProductionReset);
  std::weak_ptr<GameData_Island> weak = island;
  island->boosterProductionReset = Main::Tasks().AfterSeconds(seconds, [weak] {
    if (auto i = weak.lock()) {
      i->boosterProduction = 1.0;
      i->boosterProductionReset = 0;
    }
  });
}

// A series of watering taps: tap k falls at start + k x interval of game
// time. A long frame runs every tap that fell inside it, so the count is
// exact whatever the frame rate.
struct TapSeries {
  std::weak_ptr<char> alive;
  double start;
  double interval;
  int64_t total;
  int64_t done = 0;
};

void RunTaps(const std::shared_ptr<TapSeries>& s) {
  if (s->alive.expired() || !Main::HasTasks()) return;
  const double now = Main::Clock().timeSinceStart;
  // The small allowance keeps a tap that falls on this very frame from
  // waiting one more frame for a rounding error.
  const double fallen = std::floor((now - s->start) / s->interval + 1e-6);
  const int64_t due = std::clamp<int64_t>(static_cast<int64_t>(std::max(fallen, 0.0)), 0, s->total);
  while (s->done < due) {
    ++s->done;
    Boosters::AutoTap();
    if (s->alive.expired()) return;
  }
  if (s->done >= s->total) return;
  const double next = s->start + static_cast<double>(s->done + 1) * s->interval;
  Main::Tasks().AfterSeconds(static_cast<float>(std::max(next - now, 0.0)), [s] { RunTaps(s); });
}

void StartTaps(GameData_Booster& booster, int64_t taps) {
  if (taps <= 0 || !Main::HasTasks()) return;
  auto s = std::make_shared<TapSeries>(
      TapSeries{booster.alive, Main::Clock().timeSinceStart, DecorationPowers::Current(11), taps});
  Main::Tasks().AfterSeconds(static_cast<float>(s->interval), [s] { RunTaps(s); });
}

// The integer part of a non-negative number of seconds, kept within reach of
// a 64-bit count (a value that is not finite counts as none).
int64_t WholeSeconds(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  return static_cast<int64_t>(std::min(seconds, 1e15));
}

}  // namespace

void Boosters::StartAll(GameData& data) {
  GameData_Island* island = data.currentIsland;
  if (!island) return;
  for (auto* b :
       {&island->reloadBoosters, &island->fertilizer, &island->watering, &island->repellant, &island->offlineEarnings})
    if (*b) Initialize(**b);
}

void Boosters::Initialize(GameData_Booster& b) {
  b.timer = std::make_shared<Timer>(b.key + "timer");
  UpdatePrice(b);
  ResumeIfNeeded(b);
  GameData* data = Main::data.get();
  if (data && data->currentWorld)
    b.decorationAdded = data->currentWorld->onDecorationAdded.Subscribe([&b] { UpdatePrice(b); });
}

void Boosters::UpdatePrice(GameData_Booster& b) {
  switch (b.type) {
    case BoosterType::Fertilizer:
      b.value = b.level + 9.0;
      b.price = Curve(b.level, 2.25f, 500.0);
      break;
    case BoosterType::Watering:
      b.value = b.level + 4.0;
      b.price = Curve(b.level, 2.55f, 750.0);
      break;
    case BoosterType::Repellant:
      b.value = std::pow(static_cast<double>(b.level), static_cast<double>(1.95f)) * 500.0;
      b.price = Curve(b.level, 1.95f, 250.0);
      break;
    case BoosterType::OfflineEarnings: b.price = Curve(b.level, 2.25f, 1000.0); break;
    case BoosterType::ReloadBoosters: return;
  }
  b.price *= DecorationPowers::Current(5);
}

void Boosters::IncreaseLevel(GameData_Booster& b) {
  if (b.level == INT32_MAX) return;
  ++b.level;
  UpdatePrice(b);
}

bool Boosters::HasBeenUsed(const GameData_Booster& b) {
  const GameData* data = Main::data.get();
  return data && b.activated > data->firstLaunchTime;
}

float Boosters::GetTimeLeft(const GameData_Booster& b) {
  return static_cast<float>((Device::clock().UtcNow() - b.activated).TotalSeconds());
}

void Boosters::ResumeIfNeeded(GameData_Booster& b) {
  if (b.type != BoosterType::Fertilizer && b.type != BoosterType::Watering) return;
  const float e = GetTimeLeft(b);
  if (e > 0 && e < b.value) Resume(b, static_cast<float>(b.value - e));
}

void Boosters::Activate(GameData_Booster& b) {
  switch (b.type) {
    case BoosterType::Fertilizer:
      b.activated = Device::clock().UtcNow();
      RaiseProduction(static_cast<float>(b.value));
      break;
    case BoosterType::Watering:
      b.activated = Device::clock().UtcNow();
      StartTaps(b, WholeSeconds(b.value) * 10);
      break;
    case BoosterType::Repellant:
      b.activated = Device::clock().UtcNow();  // the oxygen is paid by the use button
      break;
    case BoosterType::ReloadBoosters:
    case BoosterType::OfflineEarnings: break;
  }
}

void Boosters::Resume(GameData_Booster& b, float timeRemaining) {
  if (b.type == BoosterType::Fertilizer) {
    RaiseProduction(timeRemaining);
  } else if (b.type == BoosterType::Watering) {
    StartTaps(b, static_cast<int64_t>(std::trunc(timeRemaining * 10.0f)));
  }
}

void Boosters::AutoTap() {
  GameData* data = Main::data.get();
  if (!data || !data->worlds) return;
  for (auto& [number, world] : *data->worlds) {
    if (!world || !world->plants) continue;
    for (auto& [index, records] : *world->plants) {
      if (!records) continue;
      for (auto& record : *records) {
        if (!record) continue;
        Earnings::AddBubbles(*record);
        if (record->plant && record->level > 0) record->plant->AutoTap();
      }
    }
  }
}

TimeSpan Boosters::CooldownSpan(const GameData_Booster& b) {
  switch (b.type) {
    case BoosterType::Fertilizer: return TimeSpan::FromSeconds(300.0 + static_cast<double>(WholeSeconds(b.value)));
    case BoosterType::Watering: return TimeSpan::FromSeconds(240.0 + static_cast<double>(WholeSeconds(b.value)));
    case BoosterType::Repellant: return TimeSpan::FromMinutes(3);
    case BoosterType::ReloadBoosters:
    case BoosterType::OfflineEarnings: break;
  }
  return TimeSpan::Zero();
}

void Boosters::StartWaiting(GameData_Booster& b) {
  // The reload's zero span is ignored by the timer; the offline booster has no cooldown.
  if (b.timer && b.type != BoosterType::OfflineEarnings) b.timer->ScheduleTimer(CooldownSpan(b));
}

}  // namespace verdelle
