// The one entry point for changes of the oxygen balance.
#include "core/Main.h"

namespace verdelle {
namespace {

// Power 8 raises every oxygen change; the factors are single-precision
// constants widened to double, as the balance has always been computed.
constexpr double kPower8 = static_cast<double>(1.02f);
constexpr double kPower8With14 = static_cast<double>(1.022f);

}  // namespace

void Main::UpdateBubbles(BubbleType type, double value) {
  if (type != BubbleType::Green || !data || !data->currentIsland) return;
  double a = value;
  const GameData_World* world = data->currentWorld;
  if (world && world->HasPower(8)) a *= world->HasPower(14) ? kPower8With14 : kPower8;
  data->currentIsland->bubbles += a;
  if (a < 0) {
    OnBubblesSpent.Raise();
  } else {
    OnBubblesAdd.Raise();
  }
}

}  // namespace verdelle
