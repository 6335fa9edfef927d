// What the top bar asks of the settings popup, which binds it.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct SettingsSeams {
  static inline Seam<void()> open;
};

}  // namespace verdelle
