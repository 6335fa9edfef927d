// The SDK bundle's rating hook; there is no rating popup on the desktop.
#pragma once

namespace verdelle {

class PopupManager {
 public:
  void ShowRatePopup() {}
};

}  // namespace verdelle
