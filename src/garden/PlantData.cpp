// A plant record's catalogue entry, level, and the price and production
// formulas every plant number derives from.
#include <cmath>

#include "core/GameData.h"
#include "core/RoundHalfEven.h"
#include "core/SceneViews.h"
#include "core/Timer.h"
#include "garden/GrowthWait.h"
#include "garden/PlantInfo.h"

namespace verdelle {
namespace {

// The exponents are single-precision constants, widened, as prices have
// always been computed.
constexpr double kValueExponent = static_cast<double>(1.05f);

}  // namespace

double PlantData::GetValue(int32_t checkIndex, int32_t checkLevel) {
  if (checkLevel <= 0) return 0.0;  // a seed produces nothing
  const double rank = std::pow(static_cast<double>(checkIndex) + 1.0, kValueExponent);
  const double level = std::pow(static_cast<double>(checkLevel), kValueExponent);
  return RoundHalfEven(rank * level);
}

double PlantData::GetPrice(int32_t checkIndex, int32_t checkLevel) {
  const float x = static_cast<float>(checkLevel) * 0.01f + 1.25f;
  const double rank = std::pow(static_cast<double>(checkIndex) + 1.0, 3.75);
  const double level = std::pow(static_cast<double>(checkLevel) + 15.0, static_cast<double>(x));
  return RoundHalfEven(rank * level);
}

void PlantData::SetInfo(const PlantInfo* newInfo) {
  info = newInfo;
  if (!info) return;
  value = GetValue(info->valueIndex, level);
  // Only a seed waits: a grown plant must never pick up a seed's stored wait.
  if (level != 0) {
    timer.reset();
    return;
  }
  const std::string key = GrowthWait::TimerKey(*this);
  // Preparing it again keeps the running timer, so one completion raises one level.
  if (timer && timer->Key() == key) return;
  timer = std::make_shared<Timer>(key);
  // The record owns its timer; the handler lives no longer than the record does.
  timer->OnComplete.Add([this] { IncreaseLevel(); });
}

void PlantData::IncreaseLevel() {
  ++level;
  if (info) value = GetValue(info->valueIndex, level);
  if (plant) plant->LevelIncreased();
}

void PlantData::IncreaseLevelNow() {
  ++level;
  if (info) value = GetValue(info->valueIndex, level);
  if (plant) plant->LevelIncreasedNow();
}

}  // namespace verdelle
