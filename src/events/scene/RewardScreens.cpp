// The reward screens' calls into the bars, the panel, the top bar and the floors.
#include "events/scene/RewardScreens.h"

#include "core/Main.h"
#include "core/scene/GamePlay.h"
#include "economy/scene/BubbleBar.h"
#include "economy/scene/CrystalsBar.h"
#include "economy/scene/TopBar.h"
#include "events/FlyingBonusSchedule.h"
#include "garden/scene/FloorBase.h"
#include "garden/scene/WorldSpace.h"
#include "menus/CustomizationSeams.h"
#include "menus/PanelSeams.h"
#include "menus/scene/List.h"
#include "menus/scene/PlantListSection.h"

namespace verdelle::RewardScreens {

void CrystalsGained(int32_t crystals) {
  CrystalsBar::AddAnimate(crystals);
  PanelSeams::checkButtonsAvailable();
}

void CrystalsAddedAtOnce(int32_t crystals) { CrystalsBar::AddImmediately(crystals); }

void OxygenGained(double amount) { BubbleBar::AddAnimate(amount); }

void BoosterUpgradeFree() {
  if (List* list = List::Instance()) list->ShowBoosterBadge();
}

void PlantKindsChanged(bool newPlant) {
  if (GamePlay* gp = GamePlay::Instance())
    gp->plantInfos = PlantInfoManager::GetPlantInfos(gp->worldIndex).value_or(gp->plantInfos);
  if (List* list = List::Instance()) list->plants->UpdateButtons();
  if (newPlant) List::ShowPlantBadge(true);
}

void ShowHint(const QString& text, float seconds) { TopBar::ShowInfoTextAndHideAfter(text, seconds); }

int32_t WorldShown() {
  if (GamePlay* gp = GamePlay::Instance()) return gp->worldIndex;
  return Main::data ? Main::data->world : 0;
}

QGraphicsItem* FloorsMover() {
  FloorBase* floors = FloorBase::Instance();
  return floors ? floors->mover : nullptr;
}

float FloorSpacing() {
  FloorBase* floors = FloorBase::Instance();
  return floors ? floors->offsetY : 2.5f;
}

float FirstLandingLine() {
  FloorBase* floors = FloorBase::Instance();
  // The game's own layout puts floor 0's board at baseY; the line stands 0.77 above it.
  const float board = floors ? floors->baseY + floors->bannerY : -4.0f;
  return board + (FlyingBonusSchedule::kLineOffset + 4.0f);
}

void MoveFloorsTo(const QGraphicsItem* item) {
  FloorBase* floors = FloorBase::Instance();
  if (!floors || !item) return;
  floors->MoveFloorTo(WorldSpace::WorldOf(item), 0);
}

bool CustomizationActive() { return CustomizationSeams::isActive(); }

}  // namespace verdelle::RewardScreens
