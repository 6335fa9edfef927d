// The one entry point for changes of the oxygen balance.
#include "economy/Bubbles.h"

#include <algorithm>
#include <cmath>

#include "core/Main.h"
#include "garden/DecorationPowers.h"

namespace verdelle {

void Bubbles::Update(BubbleType type, double value) {
  GameData* data = Main::data.get();
  if (type != BubbleType::Green || !data || !data->currentIsland) return;
  // Power 8 raises every change, spending included, so a spend of p with the
  // power held takes 1.02 p although the caller compared the balance with p.
  const double a = value * DecorationPowers::Value(8, data->currentWorld);
  // An amount that is not a number (a price curve pushed past the largest
  // double) would make the balance unusable for good.
  if (!std::isfinite(a)) return;
  double& balance = data->currentIsland->bubbles;
  // Those 2 % more never take a balance the caller checked below zero.
  balance = a < 0 ? std::max(balance + a, std::min(balance, 0.0)) : balance + a;
  if (a < 0) {
    Main::OnBubblesSpent.Raise();
  } else {
    Main::OnBubblesAdd.Raise();
  }
}

}  // namespace verdelle
