// The video counters of the customisation entries, one key per entry.
#include "garden/AdCountEntries.h"

#include <string>

#include "garden/BackgroundInfo.h"
#include "garden/DecorationInfo.h"
#include "garden/PlanterSwatch.h"
#include "garden/ShelfInfo.h"

namespace verdelle {

// Gives each customisation entry its own video counter in GameData, with the overload picked by
// the entry's type. The overloads differ only in the key prefix, which keeps apart entries of
// different kinds that share an index.
std::shared_ptr<GameData_AdCount> AdCountEntries::Of(GameData& data, const BackgroundInfo& entry) {
  return data.GetAdCount("background" + std::to_string(entry.index), entry.price);
}

std::shared_ptr<GameData_AdCount> AdCountEntries::Of(GameData& data, const ShelfInfo& entry) {
  return data.GetAdCount("shelf" + std::to_string(entry.index), entry.price);
}

std::shared_ptr<GameData_AdCount> AdCountEntries::Of(GameData& data, const DecorationInfo& entry) {
  return data.GetAdCount("decoration" + std::to_string(entry.index), entry.price);
}

std::shared_ptr<GameData_AdCount> AdCountEntries::Of(GameData& data, const PlanterColorSwatch& entry) {
  return data.GetAdCount("PlantersColor" + std::to_string(entry.index), entry.price);
}

// Colours and patterns are both numbered by index, so the prefix must differ: index 2 gives
// "PlantersColor2" there and "PlantersPattern2" here.
std::shared_ptr<GameData_AdCount> AdCountEntries::Of(GameData& data, const PlanterPatternSwatch& entry) {
  return data.GetAdCount("PlantersPattern" + std::to_string(entry.index), entry.price);
}

}  // namespace verdelle
