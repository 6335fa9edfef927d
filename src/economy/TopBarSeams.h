// What the reward screens and the shop ask of the top bar and its currency bars: counting
// a gain up, showing it at once, and a hint for some seconds. TopBar binds
// these; without it nothing is shown (the balances are paid all the same).
#pragma once

#include <string>

#include "core/Seam.h"

namespace verdelle {

struct TopBarSeams {
  static inline Seam<void(double crystals)> crystalsAddAnimate;
  static inline Seam<void(double crystals)> crystalsAddImmediately;
  static inline Seam<void(double oxygen)> oxygenAddAnimate;
  static inline Seam<void(double oxygen)> oxygenAddImmediately;
  // The crystal label after crystals were spent or paid.
  static inline Seam<void()> crystalsUpdateLabel;
  static inline Seam<void()> hideInfoText;
  // Rich text in the bar's information line, hidden after `seconds`.
  static inline Seam<void(const std::string& text, float seconds)> showInfoTextAndHideAfter;
};

}  // namespace verdelle
