// Raised by the camera fit when the window has a notch to keep clear: the
// bottom panel and the banner make room.
#pragma once

#include "core/Event.h"

namespace verdelle {

struct CameraEvents {
  static inline Event OnMakeSpaceForNotch;
};

}  // namespace verdelle
