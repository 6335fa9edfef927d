// What the screens ask of the tutorial: whether its guide covers the screen,
// whether it is on a step, moving it on, and where the first plant stands.
// The tutorial binds these; without it there is no guide and no step.
#pragma once

#include <cstdint>

#include "core/GameData.h"
#include "core/Seam.h"

namespace verdelle {

struct TutorialSeams {
  static inline Seam<bool()> isGuiding;
  static inline Seam<bool(TutorialStep)> isOnStep;
  static inline Seam<void(TutorialStep)> activate;
  // The same for a step that needs a place: the grown plant's (world units, y up).
  static inline Seam<void(TutorialStep, float x, float y)> activateAt;
  // Lets the guide cover the screen again or not.
  static inline Seam<void(bool)> maybeGuiding;
  // The drag hints over the bottom panel: shown again (true) or hidden.
  static inline Seam<void(bool)> listGestures;
  // Hides the hint of the step in progress (a tap elsewhere).
  static inline Seam<void()> deactivate;
  static inline Seam<void(int32_t level)> activateAtLevel;
  // Where the first plant was placed (world units, y up).
  static inline Seam<void(float x, float y)> savePlantPosition;
};

}  // namespace verdelle
