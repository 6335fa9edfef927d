// A plant record's catalogue entry, level, and the price and production
// formulas every plant number derives from.
#include "garden/PlantLevels.h"

#include <cmath>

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

double PlantLevels::GetValue(int32_t checkIndex, int32_t checkLevel) {
  if (checkLevel <= 0) return 0.0;  // a seed produces nothing
  const double rank = std::pow(static_cast<double>(checkIndex) + 1.0, kValueExponent);
  const double level = std::pow(static_cast<double>(checkLevel), kValueExponent);
  return RoundHalfEven(rank * level);
}

double PlantLevels::GetPrice(int32_t checkIndex, int32_t checkLevel) {
  const float x = static_cast<float>(checkLevel) * 0.01f + 1.25f;
  const double rank = std::pow(static_cast<double>(checkIndex) + 1.0, 3.75);
  const double level = std::pow(static_cast<double>(checkLevel) + 15.0, static_cast<double>(x));
  return RoundHalfEven(rank * level);
}

void PlantLevels::SetInfo(PlantData& record, const PlantInfo* newInfo) {
  record.info = newInfo;
  if (!newInfo) return;
  record.value = GetValue(newInfo->valueIndex, record.level);
  // Only a seed waits: a grown plant must never pick up a seed's stored wait.
  if (record.level != 0) {
    record.timer.reset();
    return;
  }
  const std::string key = GrowthWait::TimerKey(record);
  // Preparing it again keeps the running timer, so one completion raises one level.
  if (record.timer && record.timer->Key() == key) return;
  record.timer = std::make_shared<Timer>(key);
  // The record owns its timer; the handler lives no longer than the record does.
  record.timer->OnComplete.Add([&record] { IncreaseLevel(record); });
}

void PlantLevels::IncreaseLevel(PlantData& record) {
  ++record.level;
  if (record.info) record.value = GetValue(record.info->valueIndex, record.level);
  if (record.plant) record.plant->LevelIncreased();
}

void PlantLevels::IncreaseLevelNow(PlantData& record) {
  ++record.level;
  if (record.info) record.value = GetValue(record.info->valueIndex, record.level);
  if (record.plant) record.plant->LevelIncreasedNow();
}

}  // namespace verdelle
