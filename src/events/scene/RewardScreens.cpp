// The reward screens' calls into the bars, the panel, the top bar and the
// floors, all through the seams their owners bind.
#include "events/scene/RewardScreens.h"

#include "core/Main.h"
#include "economy/TopBarSeams.h"
#include "events/FlyingBonusSchedule.h"
#include "garden/FloorSeams.h"
#include "menus/CustomizationSeams.h"
#include "menus/PanelSeams.h"
#include "menus/ShopSeams.h"

namespace verdelle::RewardScreens {

void CrystalsGained(int32_t crystals) {
  TopBarSeams::crystalsAddAnimate(crystals);
  ShopSeams::check();
}

void CrystalsAddedAtOnce(int32_t crystals) { TopBarSeams::crystalsAddImmediately(crystals); }

void OxygenGained(double amount) { TopBarSeams::oxygenAddAnimate(amount); }

void BoosterUpgradeFree() { PanelSeams::showBoosterBadge(); }

void PlantKindsChanged(bool newPlant) { PanelSeams::plantKindsChanged(newPlant); }

void ShowHint(const QString& text, float seconds) {
  TopBarSeams::showInfoTextAndHideAfter(text.toStdString(), seconds);
}

int32_t WorldShown() { return Main::data ? Main::data->world : 0; }

QGraphicsItem* FloorsMover() { return FloorSeams::mover(); }

float FloorSpacing() { return FloorSeams::spacing(); }

float FirstLandingLine() {
  // The game's layout puts floor 0's board at −4, the landing line 0.77 above it.
  return FloorSeams::firstBoardY() + (FlyingBonusSchedule::kLineOffset + 4.0f);
}

void MoveFloorsTo(QPointF at) { FloorSeams::moveTo(static_cast<float>(at.x()), static_cast<float>(at.y())); }

bool CustomizationActive() { return CustomizationSeams::isActive(); }

}  // namespace verdelle::RewardScreens
