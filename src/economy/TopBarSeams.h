// What other screens ask of the top bar and its currency bars: the floors and
// the panel (the customisation arrows, which bars show), the reward screens
// and the shop (counting a gain up, showing it at once, a hint for some
// seconds), the map (the garden's whole level-up) and the customisation
// panel (its own bar). TopBar binds these;
// without it nothing is shown (the balances are paid all the same).
#pragma once

#include <string>

#include "core/Seam.h"

namespace verdelle {

struct TopBarSeams {
  // The column scrolled (or is about to): the customisation arrows dim at its ends.
  static inline Seam<void(bool onTop, bool onBottom)> setArrows;
  // Which bars show (the crystal bar from the shop's level, the guide's steps).
  static inline Seam<void()> switchTopBars;
  static inline Seam<void(double crystals)> crystalsAddAnimate;
  static inline Seam<void(double crystals)> crystalsAddImmediately;
  static inline Seam<void(double oxygen)> oxygenAddAnimate;
  // The level label's punch after a level change, with the labels refreshed.
  static inline Seam<void()> levelUpAnimation;
  static inline Seam<void(double oxygen)> oxygenAddImmediately;
  // The crystal label after crystals were spent or paid.
  static inline Seam<void()> crystalsUpdateLabel;
  static inline Seam<void()> hideInfoText;
  // Rich text in the bar's information line, hidden after `seconds`.
  static inline Seam<void(const std::string& text, float seconds)> showInfoTextAndHideAfter;
  // The map's top bar levels up through the garden's whole level-up.
  static inline Seam<void()> levelUp;
  // The customisation panel opens and closes: the arrows and the close
  // button stand in for the bars, with a line of its own (rich text).
  static inline Seam<void()> changeToCustomization;
  static inline Seam<void()> changeToNormal;
  static inline Seam<void(const std::string& text)> showInfoCustomizationText;
};

}  // namespace verdelle
