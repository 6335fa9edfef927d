// What the popups and the back key ask of the tutorial: whether its guide is
// covering the screen, whether it is on a step, and moving it to a step. The
// tutorial sets these when it starts; unset, there is no guide and no step.
#pragma once

#include <functional>

#include "core/GameData.h"

namespace verdelle {

struct TutorialHooks {
  static inline std::function<bool()> isGuiding;
  static inline std::function<bool(TutorialStep)> isOnStep;
  static inline std::function<void(TutorialStep)> activate;

  static bool IsGuiding() { return isGuiding && isGuiding(); }
  static bool IsOnStep(TutorialStep step) { return isOnStep && isOnStep(step); }
  static void Activate(TutorialStep step) {
    if (activate) activate(step);
  }
};

}  // namespace verdelle
