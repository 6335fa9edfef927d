// The video counters of the customisation entries, one key per entry.
#pragma once

#include <memory>

#include "core/GameData.h"

namespace verdelle {

class DecorationInfo;
struct BackgroundInfo;
struct ShelfInfo;
struct PlanterColorSwatch;
struct PlanterPatternSwatch;

class AdCountEntries {
 public:
  // A prefix and the entry's index as the key ("background3", "shelf1",
  // "decoration12", "PlantersColor5", "PlantersPattern2"), the entry's price as
  // the videos needed; the counter is created on first use.
  static std::shared_ptr<GameData_AdCount> Of(GameData& data, const BackgroundInfo& entry);
  static std::shared_ptr<GameData_AdCount> Of(GameData& data, const ShelfInfo& entry);
  static std::shared_ptr<GameData_AdCount> Of(GameData& data, const DecorationInfo& entry);
  static std::shared_ptr<GameData_AdCount> Of(GameData& data, const PlanterColorSwatch& entry);
  static std::shared_ptr<GameData_AdCount> Of(GameData& data, const PlanterPatternSwatch& entry);
};

}  // namespace verdelle
