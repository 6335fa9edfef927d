// What the garden, the top bar and the currency bars ask of the bottom
// panel (List), which binds these; without it no panel exists, none is open
// and the calls do nothing.
#pragma once

#include "core/Event.h"
#include "core/Seam.h"

namespace verdelle {

struct PanelSeams {
  static inline Seam<bool()> isActive;   // open on screen
  static inline Seam<bool()> animating;  // sliding
  static inline Seam<void()> checkAll;
  static inline Seam<void()> checkButtonsAvailable;
  static inline Seam<void()> hide;
  static inline Seam<void()> refreshPlantList;
  static inline Seam<void()> showShop;
  static inline Seam<void()> showShopOxygen;
  static inline Seam<void(int kind)> highlight;  // open the plant list on a kind's row
  // Opens the panel on its boosters section (the multiplier indicator with nothing running).
  static inline Seam<void()> showBoosters;
  // A booster's next upgrade is free: the booster tab's badge.
  static inline Seam<void()> showBoosterBadge;
  // The kinds of the world shown changed: its list is read again and the rows
  // rebuilt; `newPlant` raises the plant tab's "new" badge.
  static inline Seam<void(bool newPlant)> plantKindsChanged;
  // Raised by the panel when the shop tab is shown; the side buttons follow it.
  static inline Event OnShopTabShown;
};

}  // namespace verdelle
