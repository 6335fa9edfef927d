// The one entry point for changes of the oxygen balance.
#include <cmath>

#include "core/Main.h"
#include "garden/DecorationPowers.h"

namespace verdelle {

void Main::UpdateBubbles(BubbleType type, double value) {
  if (type != BubbleType::Green || !data || !data->currentIsland) return;
  // Power 8 raises every change, spending included, so a spend of p with the
  // power held takes 1.02 p although the caller compared the balance with p.
  const double a = value * DecorationPowers::Value(8, data->currentWorld);
  // An amount that is not a number (a price curve pushed past the largest
  // double) would make the balance unusable for good.
  if (!std::isfinite(a)) return;
  data->currentIsland->bubbles += a;
  if (a < 0) {
    OnBubblesSpent.Raise();
  } else {
    OnBubblesAdd.Raise();
  }
}

}  // namespace verdelle
