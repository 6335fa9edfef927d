// Checking, paying and closing the current world's away period.
#include "economy/AwayOffer.h"

#include "core/GameData.h"
#include "core/Main.h"
#include "economy/AwayEarnings.h"
#include "economy/Bubbles.h"
#include "services/LogEvents.h"
#include "services/TimeCheatDetector.h"

namespace verdelle {
namespace {

// Carries one away period from check to payment. RunCheck fills earnings and clears collected, so
// it comes before the choices. Collect pays at once, while ChooseTriple and ChooseFiveFold only
// set collected, and the matching Pay call credits the amount later. claimed decides whether
// ClosePeriod may restart the period: while it is false the timestamp stays put and the unpaid
// time is still there at the next check.
int32_t OfflineLevel(const GameData& data) {
  const GameData_Island* island = data.currentIsland;
  // A new game's booster level when the record is missing.
  return island && island->offlineEarnings ? island->offlineEarnings->level : 1;
}

BubbleType IslandBubbles(const GameData& data) {
  return data.currentIsland ? data.currentIsland->bubbleType : BubbleType::Green;
}

}  // namespace

AwayOffer::Check AwayOffer::RunCheck(GameData& data, DateTime now) {
  collected = false;
  if (TimeCheatDetector::cheated) return Check::Cheated;
  GameData_World* current = data.currentWorld;
  if (!current) return Check::NothingToPay;
  // Only a period that began shortly before this start is left for later; a
  // period stamped at the start itself, or after it, is checked.
  const TimeSpan sinceStart = Main::startTime - current->OOWTimestamp;
  if (sinceStart > TimeSpan::Zero() && sinceStart < SilentWindow()) return Check::JustStarted;

  if (data.worlds)
    for (auto& [number, world] : *data.worlds)
      if (world) AwayEarnings::UpdateOOWEarnings(*world, now);

  earnings = AwayEarnings::Paid(current->OOWEarnings, OfflineLevel(data), current);
  // Written as a negation so that a NaN amount is refused along with zero and negative ones.
  if (!(earnings > 0)) return Check::NothingToPay;
  if (now - current->OOWTimestamp < SilentWindow()) {
    claimed = true;
    // Save zeroes the world's OOWEarnings, but the amount was worked out into earnings above, so
    // the credit below is still complete.
    Save(data, now);
    Bubbles::Update(IslandBubbles(data), earnings);
    return Check::PaidSilently;
  }
  claimed = false;
  return Check::Offered;
}

bool AwayOffer::StartPeriod(GameData_World& world, DateTime now) {
  // A refusal leaves the earnings as well as the timestamp unchanged; equal times pass and restart
  // the period.
  if (now < world.OOWTimestamp) return false;
  world.OOWEarnings = 0;
  world.OOWTimestamp = now;
  return true;
}

bool AwayOffer::Save(GameData& data, DateTime now) {
  if (!data.currentWorld || TimeCheatDetector::isChecking || TimeCheatDetector::cheated) return false;
  return StartPeriod(*data.currentWorld, now);
}

void AwayOffer::ClosePeriod(GameData& data, DateTime now) const {
  if (claimed) Save(data, now);
}

void AwayOffer::Credit(GameData& data, double factor, DateTime now) {
  // Set even if Save refuses because the clock is still being checked; ClosePeriod can then
  // restart the period later.
  claimed = true;
  Save(data, now);
  Bubbles::Update(IslandBubbles(data), earnings * factor);
}

AwayOffer::Outcome AwayOffer::Collect(GameData& data, DateTime now) {
  if (collected) return Outcome::Ignored;
  collected = true;
  if (TimeCheatDetector::cheated) {
    claimed = true;
    return Outcome::ClosedUnpaid;
  }
  Credit(data, 1.0, now);
  return Outcome::Paid;
}

AwayOffer::Outcome AwayOffer::ChooseTriple() {
  if (collected) return Outcome::Ignored;
  collected = true;
  if (TimeCheatDetector::cheated) {
    claimed = true;
    return Outcome::ClosedUnpaid;
  }
  return Outcome::Started;
}

// Does not look at collected, so call it only after ChooseTriple returned Started; an offer of 200
// passes 600 to Bubbles::Update.
AwayOffer::Outcome AwayOffer::PayTriple(GameData& data, DateTime now) {
  Credit(data, 3.0, now);
  return Outcome::Paid;
}

AwayOffer::Outcome AwayOffer::ChooseFiveFold(const GameData& data, int32_t crystalPrice) {
  if (collected) return Outcome::Ignored;
  // Tested before collected is set, so a player short of crystals can still take another option.
  if (data.crystals < crystalPrice) return Outcome::NotEnoughCrystals;
  collected = true;
  return Outcome::Started;
}

AwayOffer::Outcome AwayOffer::PayFiveFold(GameData& data, int32_t crystalPrice, DateTime now) {
  // Crystals spent elsewhere during the animation: nothing is taken and the
  // offer can be chosen again.
  if (data.crystals < crystalPrice) {
    collected = false;
    return Outcome::NotEnoughCrystals;
  }
  data.crystals -= crystalPrice;
  Credit(data, 5.0, now);
  LogEvents::CrystalSpent(crystalPrice);
  return Outcome::Paid;
}

}  // namespace verdelle
