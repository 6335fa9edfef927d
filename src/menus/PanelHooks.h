// What the garden asks of the bottom panels (the plant list and the
// customisation panel) and the shop. The panels set these when they are
// built; unset, no panel exists, none is open and the calls do nothing.
#pragma once

#include <functional>

namespace verdelle {

struct PlantData;

struct PanelHooks {
  // The plant list (List).
  static inline std::function<bool()> listIsActive;   // open on screen
  static inline std::function<bool()> listAnimating;  // sliding
  static inline std::function<void()> checkAll;
  static inline std::function<void()> checkButtonsAvailable;
  static inline std::function<void()> hideList;
  static inline std::function<void()> refreshPlantList;
  static inline std::function<void()> showShop;
  static inline std::function<void()> showShopOxygen;
  // The customisation panel (ListCustomization).
  static inline std::function<bool()> customizationIsActive;
  static inline std::function<bool()> customizationIsOpen;
  static inline std::function<bool()> planterSectionOpen;
  static inline std::function<void(PlantData&)> selectPlanter;
  static inline std::function<void()> refreshCustomizationButton;
  static inline std::function<void()> customizationMoveUp;
  static inline std::function<void()> customizationMoveDown;
  static inline std::function<void()> customizationClose;

  static bool Ask(const std::function<bool()>& f) { return f && f(); }
  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
};

}  // namespace verdelle
