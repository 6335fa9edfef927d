// What the level-up popup asks of the three seasonal event popups: whether
// each is part of the scene, whether it has appeared already, and showing
// it. Each popup binds its own three; unbound, the popup does not exist.
#pragma once

#include "core/Seam.h"

namespace verdelle {

struct SeasonalEventSeams {
  struct Popup {
    Seam<bool()> exists;
    Seam<bool()> appeared;
    Seam<void()> show;
  };
  static inline Popup valentine, christmas, halloween;
};

}  // namespace verdelle
