// Using a booster.
#include "menus/BoosterUse.h"

#include "core/Format.h"
#include "core/Main.h"
#include "core/Timer.h"
#include "economy/Boosters.h"
#include "economy/Bubbles.h"
#include "economy/Earnings.h"
#include "garden/DecorationPowers.h"

namespace verdelle {

// Turns a press on a booster's button into an Outcome and then applies it. Decide only reads,
// checking the cooldown first, then the types that do not fire, then the hint; Fire changes the
// game and ignores outcomes other than Fired. A caller that runs the two steps apart must pass on
// Decide's outcome, because Fire does not check the cooldown again.
std::string BoosterUse::Hint(BoosterType type) {
  switch (type) {
    case BoosterType::Fertilizer:
      return "<color=#0C963E>肥料</color>让植物生产能力 <sprite=0><color=#00CE9D>x3</color>";
    case BoosterType::Watering: return "<color=#E55445>浇水</color>持续点击所有的植物加速产出";
    case BoosterType::Repellant:
      return "<color=#E8AB00>驱虫剂</color>能立即提供大量 <sprite=0> <color=#00CE9D>氧气</color>";
    default: return {};
  }
}

// A booster without a timer counts as ready.
bool BoosterUse::CoolingDown(const GameData_Booster& booster) { return booster.timer && booster.timer->isActive; }

BoosterUse::Outcome BoosterUse::Decide(const GameData& data, const GameData_Booster& booster, bool ftue) {
  Outcome out;
  // The cooldown outranks the type: a reload booster that is cooling down does not offer its ad.
  if (CoolingDown(booster)) {
    out.action = Action::CoolingDown;
    return out;
  }
  switch (booster.type) {
    case BoosterType::ReloadBoosters: out.action = Action::ShowReloadAd; return out;
    case BoosterType::OfflineEarnings: out.action = Action::Nothing; return out;
    default: break;
  }
  if (ftue && !Boosters::HasBeenUsed(booster) && !data.tutorialShowed) out.hint = Hint(booster.type);
  out.action = Action::Fired;
  return out;
}

void BoosterUse::Fire(GameData& data, GameData_Booster& booster, Outcome& out) {
  if (out.action != Action::Fired) return;
  Boosters::Activate(booster);
  Boosters::StartWaiting(booster);
  if (booster.type == BoosterType::Repellant && data.currentIsland) {
    out.shown = booster.value * Earnings::GetMultiplier(data);
    // With a value of 100, a multiplier of 3 and a power factor of 1.5, the bar shows 300 while
    // 450 is credited.
    out.credited = out.shown * DecorationPowers::Current(12);
    Bubbles::Update(data.currentIsland->bubbleType, out.credited);
  }
}

BoosterUse::Outcome BoosterUse::Use(GameData& data, GameData_Booster& booster, bool ftue) {
  Outcome out = Decide(data, booster, ftue);
  Fire(data, booster, out);
  return out;
}

void BoosterUse::ReloadGranted(GameData_Island& island) {
  // The offline booster is not in this list, so its timer is left alone.
  for (BoosterType t :
       {BoosterType::ReloadBoosters, BoosterType::Fertilizer, BoosterType::Watering, BoosterType::Repellant}) {
    auto b = island.GetBooster(t);
    if (b && b->timer) b->timer->Invalidate();
  }
}

std::string BoosterUse::CountdownText(const Timer& timer) {
  const TimeSpan left = timer.GetTimeLeft();
  // Hours come from the total ticks, so they run past a day: 26 hours and 5 minutes reads
  // 26:05:00.
  const int64_t hours = left.Ticks() / TimeSpan::TicksPerHour;
  return Format("{0:D2}:{1:D2}:{2:D2}", hours, left.Minutes(), left.Seconds());
}

}  // namespace verdelle
