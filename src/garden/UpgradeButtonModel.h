// What an action button shows for a state and a text: its label, colour and
// decoration, and whether a new SetState changes anything at all.
#pragma once

#include <string>

#include "garden/UpgradeButtonState.h"

namespace verdelle {

enum class UpgradeButtonColor { Green, Orange, Blue, Grey };
enum class UpgradeButtonDecoration { None, Accelerate, WatchToUnlock };

struct UpgradeButtonLook {
  std::string label;
  UpgradeButtonColor color = UpgradeButtonColor::Grey;
  UpgradeButtonDecoration decoration = UpgradeButtonDecoration::None;
  bool operator==(const UpgradeButtonLook&) const = default;
};

class UpgradeButtonModel {
 public:
  // The look of `state`; states that name their own label ignore `text`.
  static UpgradeButtonLook LookOf(UpgradeButtonState state, const std::string& text);

  // False when nothing changes: past the first call, the same state and a
  // text equal to the label shown. Otherwise the new look is stored.
  bool SetState(UpgradeButtonState newState, const std::string& text);

  UpgradeButtonState state() const { return state_; }
  const UpgradeButtonLook& look() const { return look_; }
  bool initialState() const { return initialState_; }

 private:
  UpgradeButtonState state_ = UpgradeButtonState::PlantFree;
  UpgradeButtonLook look_;
  bool initialState_ = true;
};

}  // namespace verdelle
