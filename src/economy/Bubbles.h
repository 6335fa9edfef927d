// The one entry point for changes of the oxygen balance.
#pragma once

#include "core/GameData.h"

namespace verdelle {

class Bubbles {
 public:
  // Adds `value` (negative spends) to the current island's balance and raises
  // Main::OnBubblesSpent or Main::OnBubblesAdd; other currencies do nothing.
  static void Update(BubbleType type, double value);
};

}  // namespace verdelle
