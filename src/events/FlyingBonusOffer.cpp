// The bird's offer and its grant.
#include "events/FlyingBonusOffer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Main.h"
#include "core/StringExtension.h"
#include "economy/Bubbles.h"
#include "economy/Earnings.h"
#include "events/CrystalReward.h"
#include "services/LogEvents.h"

namespace verdelle {

std::string FlyingBonusOffer::SpriteTag(BubbleType type) {
  switch (type) {
    case BubbleType::Yellow: return "<sprite=2> ";
    case BubbleType::Purple: return "<sprite=3> ";
    case BubbleType::Green: break;
  }
  // Green ends here, and so does a value outside the enum.
  return "<sprite=0> ";
}

void FlyingBonusOffer::Open(const GameData& data) {
  // Read before the counter moves. From 0 the openings see 0, 1 and 2: two oxygen offers, then
  // crystals, which set it back to 0. Read after the increment, the second oxygen offer would
  // already count as crystals.
  earningCrystal = earnOxTimes > 1;
  if (earnOxTimes < 2) {
    ++earnOxTimes;
    const GameData_Island* island = data.currentIsland;
    // The amount is fixed at opening: a rate of 5 per second offers 6000.
    earnings = island ? Earnings::GetWorldsEarningsPerSecond(*island) * kSecondsOfEarnings : 0.0;
    earningsLabel = SpriteTag(island ? island->bubbleType : BubbleType::Green) + StringExtension::ToCurrency(earnings);
  } else {
    earnOxTimes = 0;
    earnings = kCrystals;
    earningsLabel = "<sprite=1> " + StringExtension::ToCurrency(kCrystals);
  }
  collected = false;
}

FlyingBonusOffer::Outcome FlyingBonusOffer::Collect(GameData& data) {
  if (collected) return Outcome::None;
  // Set before anything is paid, so a second press gets None until Open clears it.
  collected = true;
  LogEvents::AdShownRewarded(AdRewardSource::FlyingBonus);
  if (earningCrystal) {
    // Clamped while still a double, because converting a value the integer type cannot hold is
    // undefined.
    const double whole =
        std::clamp(std::trunc(earnings), 0.0, static_cast<double>(std::numeric_limits<int32_t>::max()));
    CrystalReward::Pay(data, static_cast<int64_t>(whole));
    return Outcome::Crystals;
  }
  if (data.currentIsland) Bubbles::Update(data.currentIsland->bubbleType, earnings);
  return Outcome::Oxygen;
}

}  // namespace verdelle
