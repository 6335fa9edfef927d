// What the reward screens ask of the other screens: the currency bars, the
// bottom panel's badges and plant rows, the top bar's hint, the shown world
// and the floors. One place, so each reward says what happened and the
// screens that show it stay theirs.
#pragma once

#include <QPointF>
#include <QString>
#include <cstdint>

class QGraphicsItem;

namespace verdelle {

namespace RewardScreens {

// Crystals were paid: the bar counts them up, the shop re-checks its offers.
void CrystalsGained(int32_t crystals);
// Crystals were paid and the bar shows them at once.
void CrystalsAddedAtOnce(int32_t crystals);
// Oxygen was paid: the bar counts it up.
void OxygenGained(double amount);
// A booster's next upgrade is free: the panel's booster badge.
void BoosterUpgradeFree();
// The plant kinds of the world shown changed: the list reads them again and
// rebuilds its rows; `newPlant` raises the new-plant badge.
void PlantKindsChanged(bool newPlant);
// A hint in the top bar for some seconds.
void ShowHint(const QString& text, float seconds);
// The world being played (the one the floors show).
int32_t WorldShown();

// The floors' moving container (the bird's parent); null without floors.
QGraphicsItem* FloorsMover();
float FloorSpacing();
// Floor 0's landing line for the bird in the mover's frame.
float FirstLandingLine();
// Scrolls the floors until a point of the mover (world units, y up) is in view.
void MoveFloorsTo(QPointF at);
// The customisation screen is open.
bool CustomizationActive();

}  // namespace RewardScreens
}  // namespace verdelle
