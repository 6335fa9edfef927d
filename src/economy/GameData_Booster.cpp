// A booster's strength and the price of its next level.
#include <cmath>

#include "core/GameData.h"
#include "core/RoundHalfEven.h"
#include "garden/DecorationPowers.h"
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

}  // namespace

void GameData_Booster::UpdatePrice() {
  switch (type) {
    case BoosterType::Fertilizer:
      value = level + 9;
      price = Curve(level, 2.25f, 500.0);
      break;
    case BoosterType::Watering:
      value = level + 4;
      price = Curve(level, 2.55f, 750.0);
      break;
    case BoosterType::Repellant:
      value = std::pow(static_cast<double>(level), static_cast<double>(1.95f)) * 500.0;
      price = Curve(level, 1.95f, 250.0);
      break;
    case BoosterType::OfflineEarnings:
      price = Curve(level, 2.25f, 1000.0);
      break;
    case BoosterType::ReloadBoosters:
      return;
  }
  price *= DecorationPowers::Current(5);
}

void GameData_Booster::IncreaseLevel() {
  ++level;
  UpdatePrice();
}

}  // namespace verdelle
