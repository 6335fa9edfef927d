// Building the reward screens.
#include "events/scene/RewardScene.h"

#include "events/FlyingBonusOffer.h"
#include "events/scene/CurrencyGiftScreen.h"
#include "events/scene/DailyRewardsDecisionPopup.h"
#include "events/scene/DailyRewardsPopup.h"
#include "events/scene/FlyingBonus.h"
#include "events/scene/FlyingBonusPopup.h"
#include "events/scene/SeasonalEventPopup.h"
#include "events/scene/StartupGiftPopup.h"
#include "platform/qt/GameScene.h"

namespace verdelle::RewardScene {

void Build(GameScene& scene) {
  QGraphicsItem* popups = scene.popups();
  // The world choice first: a plant left pending by a killed process is
  // granted before the calendar or the list look at the worlds.
  new DailyRewardsDecisionPopup(popups);
  new DailyRewardsPopup(popups);
  new StartupGiftPopup(popups);
  for (SeasonalEvent::Kind k :
       {SeasonalEvent::Kind::Valentine, SeasonalEvent::Kind::Christmas, SeasonalEvent::Kind::Halloween})
    new SeasonalEventPopup(popups, k);
  new FlyingBonusPopup(popups);
  new FlyingBonus(scene.interface());
  new CurrencyGiftScreen(scene.overlay());
}

void NewRun() { FlyingBonusOffer::Reset(); }

}  // namespace verdelle::RewardScene
