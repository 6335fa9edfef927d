// What the garden, the top bar and the bottom panel ask of the customisation
// panel, which binds these; without it customisation is never active.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct PlantData;

struct CustomizationSeams {
  static inline Seam<bool()> isActive;  // customisation mode is on
  static inline Seam<bool()> isOpen;    // its panel is raised
  static inline Seam<bool()> planterSectionOpen;
  static inline Seam<void(PlantData&)> selectPlanter;
  static inline Seam<void()> open;  // the top bar's customisation icon
  static inline Seam<void()> deactivate;
  static inline Seam<void()> refreshButton;
  // A new shelf style is owned (a world was bought): the button shows its badge.
  static inline Seam<void()> showBadge;
  static inline Seam<void()> moveUp;
  static inline Seam<void()> moveDown;
  static inline Seam<void()> close;
  static inline Seam<void()> activate;      // enter the mode (a long press)
  static inline Seam<void()> hide;          // lower the raised panel
  static inline Seam<void()> openArchiver;  // raise it on the storage room
};

}  // namespace verdelle
