// Paying the level-up reward.
#include "economy/LevelUpReward.h"

#include "core/GameData.h"
#include "core/Main.h"
#include "economy/Bubbles.h"
#include "economy/Earnings.h"
#include "garden/DecorationPowers.h"
#include "services/LogEvents.h"

namespace verdelle {

// Carries one level-up reward from opening to payment. Open fixes the base amount and clears the
// collected flag; the first accepted choice sets it, so later choices are ignored. The plain
// choice pays at once, while the triple and five-fold choices only claim the reward and rely on a
// later call to their pay method.
void LevelUpReward::Open(const GameData& data) {
  collected = false;
  earnings = data.levelValueMax * Earnings::GetMultiplier(data) * DecorationPowers::Value(2, data.currentWorld);
  earnings2 = 0;
}

double LevelUpReward::Credit(double factor) const {
  const double amount = earnings * factor;
  Bubbles::Update(BubbleType::Green, amount);
  return amount;
}

LevelUpReward::Outcome LevelUpReward::Collect() {
  if (collected) return Outcome::Ignored;
  collected = true;
  Credit(1.0);
  return Outcome::Paid;
}

LevelUpReward::Outcome LevelUpReward::ChooseTriple() {
  if (collected) return Outcome::Ignored;
  collected = true;
  return Outcome::Started;
}

// Does not look at the collected flag, so each call credits again; call it once, after
// ChooseTriple returned Started.
void LevelUpReward::PayTriple() const { Credit(3.0); }

LevelUpReward::Outcome LevelUpReward::ChooseFiveFold(const GameData& data, int32_t crystalPrice) {
  if (collected) return Outcome::Ignored;
  // Tested before the flag is set, so the other choices stay open.
  if (data.crystals < crystalPrice) return Outcome::NotEnoughCrystals;
  collected = true;
  return Outcome::Started;
}

LevelUpReward::Outcome LevelUpReward::PayFiveFold(GameData& data, int32_t crystalPrice) const {
  // Crystals spent elsewhere during the animation leave the reward unpaid.
  if (data.crystals < crystalPrice) return Outcome::NotEnoughCrystals;
  data.crystals -= crystalPrice;
  Credit(5.0);
  LogEvents::CrystalSpent(crystalPrice);
  return Outcome::Paid;
}

// Each step adds a quarter of the base, as 4 * 0.0625 = 0.25. With 100, step 1 gives 125 and step
// 16 gives 500.
double LevelUpReward::FiveFoldLabel(double earnings, int k) { return earnings + k * (earnings * 4 * 0.0625); }

}  // namespace verdelle
