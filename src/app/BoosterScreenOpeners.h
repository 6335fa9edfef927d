// How --open shows the boosters section, the shop, the multipliers' details
// and the time-jump screen.
#pragma once

#include <QString>

namespace verdelle {

class Game;

namespace BoosterScreenOpeners {

// STEP fertilizer, watering or repellant uses that booster first, so its cooldown shows.
QString Boosters(Game&, const QString& step);
// As a tap on the shop tab: the window, or the panel's section.
QString Shop(Game&, const QString& step);
// With nothing running the boosters section opens instead, and that is said.
QString Multiplier(Game&, const QString& step);
// STEP 1h, 8h (the default) or 3d.
QString TimeJump(Game&, const QString& step);

}  // namespace BoosterScreenOpeners
}  // namespace verdelle
