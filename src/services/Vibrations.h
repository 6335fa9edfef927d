// Short haptic patterns, played only while the player's vibration switch is on.
#pragma once

#include <cstdint>

#include "platform/Haptics.h"

namespace verdelle {

enum class VibrationsHaptic : int32_t { Light = 0, Medium = 1, Heavy = 2, Error = 3 };

class Vibrations {
 public:
  static void DoHaptic(VibrationsHaptic haptic);
  // The device layer; the desktop logging layer when none is installed. Null puts that back.
  static void Install(Haptics* haptics);
};

}  // namespace verdelle
