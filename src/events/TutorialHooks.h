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
  // Lets the guide cover the screen again or not; the drag hints over the
  // bottom panel.
  static inline std::function<void(bool)> maybeGuiding;
  static inline std::function<void(bool)> listGestures;

  static bool IsGuiding() { return isGuiding && isGuiding(); }
  static bool IsOnStep(TutorialStep step) { return isOnStep && isOnStep(step); }
  static void Activate(TutorialStep step) {
    if (activate) activate(step);
  }
  static void MaybeGuiding(bool on) {
    if (maybeGuiding) maybeGuiding(on);
  }
  static void ShowListGesturesIfNeccessary() {
    if (listGestures) listGestures(true);
  }
  static void HideListGesturesIfNeccessary() {
    if (listGestures) listGestures(false);
  }
};

}  // namespace verdelle
