// How --open shows the boosters section, the shop, the multipliers' details
// and the time-jump screen.
#include "app/BoosterScreenOpeners.h"

#include "core/Main.h"
#include "economy/MultiplierIndicator.h"
#include "economy/scene/MultiplierButton.h"
#include "economy/scene/TimeJumpScreen.h"
#include "menus/scene/BoostersActivator.h"
#include "menus/scene/BoostersListSection.h"
#include "menus/scene/List.h"
#include "platform/Device.h"

namespace verdelle::BoosterScreenOpeners {

// STEP fertilizer, watering or repellant uses that booster first, so its cooldown shows.
QString Boosters(Game&, const QString& step) {
  List* list = List::Instance();
  if (!list) return QStringLiteral("the panel is not there");
  list->Set(list->boosters);
  if (step.isEmpty()) return {};
  auto* section = static_cast<BoostersListSection*>(list->boosters);
  for (BoostersActivator* a : section->activators) {
    if (a->objectName().endsWith(QLatin1Char('.') + step, Qt::CaseInsensitive)) {
      a->Use();
      return {};
    }
  }
  return QStringLiteral("no booster is called \"%1\" (fertilizer, watering, repellant)").arg(step);
}

QString Shop(Game&, const QString&) {
  List* list = List::Instance();
  if (!list) return QStringLiteral("the panel is not there");
  // As a tap on the shop tab would: the window, or the panel's section.
  list->Set(list->shop);
  return {};
}

QString Multiplier(Game&, const QString&) {
  MultiplierButton* button = MultiplierButton::Instance();
  if (!button || !Main::data) return QStringLiteral("the side column is not there");
  const bool running = MultiplierIndicator::Any(MultiplierIndicator::Active(*Main::data, Device::clock().UtcNow()));
  button->ShowPopup();
  return running ? QString() : QStringLiteral("no multiplier runs in this save: the boosters section opens instead");
}

// STEP 1h, 8h (the default) or 3d.
QString TimeJump(Game&, const QString& step) {
  TimeJumpScreen* screen = TimeJumpScreen::Instance();
  if (!screen) return QStringLiteral("the time-jump screen is not there");
  InventoryItemType type = InventoryItemType::TimeJump8h;
  if (step == QLatin1String("1h")) {
    type = InventoryItemType::TimeJump1h;
  } else if (step == QLatin1String("3d")) {
    type = InventoryItemType::TimeJump3d;
  } else if (!step.isEmpty() && step != QLatin1String("8h")) {
    return QStringLiteral("a time jump is 1h, 8h or 3d");
  }
  screen->Show(type);
  return {};
}

}  // namespace verdelle::BoosterScreenOpeners
