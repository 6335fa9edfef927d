// The calendar's table of rewards.
#include "events/DailyReward.h"

namespace verdelle {
namespace {

DailyReward Crystals(int32_t n) { return {DailyReward::Kind::Crystals, n}; }
DailyReward Upgrade(BoosterType b) { return {DailyReward::Kind::FreeUpgrade, 0, b}; }
// The braces fill the fields in declaration order, so a booster has to be named to reach the
// plant. It is the field's default, which keeps the defaulted comparison equal for rewards of the
// same plant.
DailyReward Plant(PlantType p) { return {DailyReward::Kind::SpecialPlant, 0, BoosterType::Fertilizer, p}; }

}  // namespace

DailyReward DailyReward::ForDay(int32_t day, int32_t loop) {
  // Decides the days 5, 10, 15, 20 and 25 alone; the others pay the same in each cycle. Day 15
  // gives the JellyBeanPlant in cycle 0 and 30 crystals in cycle 1.
  const bool first = loop == 0;
  // clang-format off
  switch (day) {
    case 2: case 12: return Upgrade(BoosterType::Fertilizer);
    case 3: case 8: case 13: case 18: return Crystals(15);
    case 4: case 14: return Upgrade(BoosterType::Watering);
    case 5: return first ? Plant(PlantType::SilverDollarPlant) : Crystals(20);
    case 6: case 11: case 16: case 21: return Crystals(30);
    case 7: case 17: return Upgrade(BoosterType::Repellant);
    case 9: case 19: return Upgrade(BoosterType::OfflineEarnings);
    case 10: return first ? Plant(PlantType::MothOrchid) : Crystals(30);
    case 15: return first ? Plant(PlantType::JellyBeanPlant) : Crystals(30);
    case 20: return first ? Plant(PlantType::VandaOrchid) : Crystals(30);
    case 22: return Crystals(40);
    case 23: return Crystals(50);
    case 24: return Crystals(100);
    case 25: return first ? Plant(PlantType::CherryBlossomBonsai) : Crystals(130);
    // The empty braces take the field defaults, so the kind is Nothing.
    default: return {};  // day 1, and anything a damaged store could hold
  }
  // clang-format on
}

}  // namespace verdelle
