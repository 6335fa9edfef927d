// What the floors and plants ask of the tools that come with moving and
// storing plants, the upgrade offer and the tutorial's later steps. Each is
// set by its owner; unset, the tool is absent and the call does nothing.
#pragma once

#include <functional>

#include "core/GameData.h"

namespace verdelle {

struct GardenHooks {
  // The storage room: a stored record has been placed again.
  static inline std::function<void(PlantData&)> plantUnarchived;
  static inline std::function<void(DecorationData&)> decorationUnarchived;
  // The plant mover and its long-press indicator (world positions, y up).
  static inline std::function<bool()> moverActive;
  static inline std::function<void(float x, float y)> moverDrag;
  static inline std::function<void()> moverEndDrag;
  static inline std::function<void(PlantData&, float x, float y)> moverStartPlant;
  static inline std::function<void(DecorationData&, float x, float y)> moverStartDecoration;
  static inline std::function<void(PlantData*, DecorationData*, float x, float y, bool hanging)> longPressStart;
  static inline std::function<void()> longPressHide;
  // The upgrade offer's choice of plant, every frame.
  static inline std::function<void()> checkPlantUpgrade;
  // The tutorial beyond what the popups ask of it.
  static inline std::function<void()> tutorialDeactivate;
  static inline std::function<void(int32_t level)> tutorialActivateAtLevel;
  static inline std::function<void(float x, float y)> tutorialSavePlantPosition;

  static bool MoverActive() { return moverActive && moverActive(); }
  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
};

}  // namespace verdelle
