// The look table of the action button.
#include "garden/UpgradeButtonModel.h"

namespace verdelle {

// Maps a state and a caller's text to a label, colour and decoration, and keeps the latest result
// so that repeated updates can be told from real ones. SetState builds its look through LookOf.
// Each listed state returns from the switch, so the line after it serves only values outside those
// twelve and shows the text in grey.
UpgradeButtonLook UpgradeButtonModel::LookOf(UpgradeButtonState state, const std::string& text) {
  using S = UpgradeButtonState;
  using C = UpgradeButtonColor;
  using D = UpgradeButtonDecoration;
  switch (state) {
    case S::PlantFree: return {"种植", C::Green, D::None};
    case S::PlantBuyAvailable: return {text, C::Orange, D::None};
    case S::PlantBuyNotAvailable: return {text, C::Grey, D::None};
    case S::AccelerateFree: return {"加速", C::Green, D::None};
    case S::AccelerateAvailable: return {"", C::Orange, D::Accelerate};
    case S::AccelerateNotAvailable: return {"", C::Grey, D::Accelerate};
    case S::UpgradeAvailable: return {text, C::Blue, D::None};
    case S::UpgradeNotAvailable: return {text, C::Grey, D::None};
    case S::WatchToUnlockAvailable: return {"", C::Green, D::WatchToUnlock};
    case S::WatchToUnlockNotAvailable: return {"", C::Grey, D::WatchToUnlock};
    case S::RequireLevel: return {text, C::Grey, D::None};
    case S::MaxLevel: return {"满级", C::Grey, D::None};
  }
  return {text, C::Grey, D::None};
}

bool UpgradeButtonModel::SetState(UpgradeButtonState newState, const std::string& text) {
  // state_ starts as PlantFree before any look has been built, so without the flag a first call
  // for that state could pass for a repeat and leave the look unset.
  if (!initialState_ && newState == state_ && text == look_.label) return false;
  initialState_ = false;
  state_ = newState;
  look_ = LookOf(newState, text);
  return true;
}

}  // namespace verdelle
