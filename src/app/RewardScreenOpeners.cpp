// Opening the reward screens for a picture. None of them claims or grants
// anything by being opened.
#include "app/RewardScreenOpeners.h"

#include "events/scene/CurrencyGiftScreen.h"
#include "events/scene/DailyRewardsDecisionPopup.h"
#include "events/scene/DailyRewardsPopup.h"
#include "events/scene/FlyingBird.h"
#include "events/scene/FlyingBonus.h"
#include "events/scene/SeasonalEventPopup.h"
#include "garden/PlantInfoManager.h"

namespace verdelle::RewardScreenOpeners {

// Opens one reward screen per function and answers in text: an empty QString means it opened,
// other text says why it did not. Each function fetches its singleton and gives up when that is
// null. The Game argument is unused; the step matters to WorldChoice, Event and Bird, while
// Calendar and Gift ignore it.
QString Calendar(Game&, const QString&) {
  DailyRewardsPopup* popup = DailyRewardsPopup::Instance();
  if (!popup) return QStringLiteral("the calendar is not there");
  popup->Open();
  return {};
}

QString WorldChoice(Game&, const QString& step) {
  DailyRewardsDecisionPopup* popup = DailyRewardsDecisionPopup::Instance();
  if (!popup) return QStringLiteral("the world choice is not there");
  // An empty step skips the parsing. A name that does not parse leaves type empty and info null,
  // so the one error below covers both an unknown name and a kind without special plant info.
  const auto type = step.isEmpty() ? std::optional(PlantType::SilverDollarPlant) : ParsePlantType(step.toStdString());
  const PlantInfo* info = type ? PlantInfoManager::GetSpecialPlantInfo(*type) : nullptr;
  if (!info) return QStringLiteral("no special plant kind is called \"%1\"").arg(step);
  popup->Show(*info);
  return {};
}

QString Gift(Game&, const QString&) {
  CurrencyGiftScreen* gift = CurrencyGiftScreen::Instance();
  if (!gift) return QStringLiteral("the gift screen is not there");
  gift->Show();
  return {};
}

QString Event(Game&, const QString& step) {
  // Valentine is the starting value, so "" and "valentine" pass through the branches unchanged.
  SeasonalEvent::Kind kind = SeasonalEvent::Kind::Valentine;
  if (step == QStringLiteral("christmas"))
    kind = SeasonalEvent::Kind::Christmas;
  else if (step == QStringLiteral("halloween"))
    kind = SeasonalEvent::Kind::Halloween;
  else if (!step.isEmpty() && step != QStringLiteral("valentine"))
    return QStringLiteral("the events are valentine, christmas and halloween");
  SeasonalEventPopup* popup = SeasonalEventPopup::Instance(kind);
  if (!popup) return QStringLiteral("the event popup is not there");
  popup->Preview();
  return {};
}

QString Bird(Game&, const QString& step) {
  FlyingBonus* bonus = FlyingBonus::Instance();
  if (!bonus) return QStringLiteral("the flying bonus is not there");
  // Tested before DropPackage, so a mistyped step drops nothing.
  if (!step.isEmpty() && step != QStringLiteral("popup")) return QStringLiteral("the bird's only step is popup");
  bonus->DropPackage();
  // Asked for only after DropPackage, and still null when no bird came of it.
  FlyingBird* bird = bonus->bird();
  if (!bird) return QStringLiteral("no bird: no video is ready for it, or the world has no floor");
  // Landed at once, and in view.
  bird->CompleteFlight();
  bonus->MoveToBird();
  // The tap comes last, once the bird has landed and the view has moved to it.
  if (step == QStringLiteral("popup")) bonus->HitBird();
  return {};
}

}  // namespace verdelle::RewardScreenOpeners
