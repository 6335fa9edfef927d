// The video counters of the customisation entries, one key per entry.
#include <string>

#include "core/GameData.h"
#include "garden/BackgroundInfo.h"
#include "garden/DecorationInfo.h"
#include "garden/PlanterSwatch.h"
#include "garden/ShelfInfo.h"

namespace verdelle {

std::shared_ptr<GameData_AdCount> GameData::GetAdCount(const BackgroundInfo& entry) {
  return GetAdCount("background" + std::to_string(entry.index), entry.price);
}

std::shared_ptr<GameData_AdCount> GameData::GetAdCount(const ShelfInfo& entry) {
  return GetAdCount("shelf" + std::to_string(entry.index), entry.price);
}

std::shared_ptr<GameData_AdCount> GameData::GetAdCount(const DecorationInfo& entry) {
  return GetAdCount("decoration" + std::to_string(entry.index), entry.price);
}

std::shared_ptr<GameData_AdCount> GameData::GetAdCount(const PlanterColorSwatch& entry) {
  return GetAdCount("PlantersColor" + std::to_string(entry.index), entry.price);
}

std::shared_ptr<GameData_AdCount> GameData::GetAdCount(const PlanterPatternSwatch& entry) {
  return GetAdCount("PlantersPattern" + std::to_string(entry.index), entry.price);
}

}  // namespace verdelle
