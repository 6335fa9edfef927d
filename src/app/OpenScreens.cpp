// The table of screens for --open. A screen built later adds its line here.
#include "app/OpenScreens.h"

#include "app/BoosterScreenOpeners.h"
#include "app/RewardScreenOpeners.h"
#include "menus/scene/List.h"
#include "menus/scene/ArchiverListSection.h"
#include "menus/scene/ListCustomization.h"
#include "menus/scene/PlantersListSection.h"
#include "menus/scene/StyleListSection.h"
#include "menus/scene/PlantListSection.h"

namespace verdelle {

namespace {

QString OpenPlants(Game&, const QString&) {
  List* list = List::Instance();
  if (!list) return QStringLiteral("the panel is not there");
  // As a tap on its tab would.
  list->Set(list->plants);
  return {};
}

QString OpenCustomization(Game&, const QString& step) {
  ListCustomization* panel = ListCustomization::Instance();
  if (!panel) return QStringLiteral("the customisation panel is not there");
  panel->Activate();
  ListSection* section = panel->archiverSection;
  if (step == QStringLiteral("backgrounds")) section = panel->backgroundsSection;
  else if (step == QStringLiteral("shelves")) section = panel->shelvesSection;
  else if (step == QStringLiteral("planters")) section = panel->plantersSection;
  else if (!step.isEmpty() && step != QStringLiteral("archive")) return QStringLiteral("no such tab: ") + step;
  panel->Set(section);
  return {};
}

QString OpenDecorations(Game&, const QString&) {
  List* list = List::Instance();
  if (!list) return QStringLiteral("the panel is not there");
  list->Set(list->decorations);
  return {};
}

QString OpenStorage(Game& game, const QString&) { return OpenCustomization(game, QStringLiteral("archive")); }

}  // namespace

const std::vector<OpenScreen>& OpenScreens::All() {
  static const std::vector<OpenScreen> screens = {
      {QStringLiteral("plants"), QStringLiteral("the plant list"), OpenPlants},
      {QStringLiteral("customization"), QStringLiteral("the customisation panel (:archive, :backgrounds, :shelves, :planters)"),
       OpenCustomization},
      {QStringLiteral("decorations"), QStringLiteral("the decorations tab"), OpenDecorations},
      {QStringLiteral("storage"), QStringLiteral("the storage room"), OpenStorage},
      {QStringLiteral("boosters"), QStringLiteral("the boosters section (:fertilizer, :watering, :repellant uses one)"),
       BoosterScreenOpeners::Boosters},
      {QStringLiteral("shop"), QStringLiteral("the shop"), BoosterScreenOpeners::Shop},
      {QStringLiteral("multiplier"), QStringLiteral("the running multipliers' details"), BoosterScreenOpeners::Multiplier},
      {QStringLiteral("timejump"), QStringLiteral("the time-jump screen playing (:1h, :8h, :3d)"),
       BoosterScreenOpeners::TimeJump},
      {QStringLiteral("calendar"), QStringLiteral("the daily-rewards calendar"), RewardScreenOpeners::Calendar},
      {QStringLiteral("worldchoice"), QStringLiteral("the world choice of a calendar plant (STEP: its kind)"),
       RewardScreenOpeners::WorldChoice},
      {QStringLiteral("gift"), QStringLiteral("the daily crystal gift"), RewardScreenOpeners::Gift},
      {QStringLiteral("event"), QStringLiteral("a seasonal popup (STEP: valentine, christmas, halloween)"),
       RewardScreenOpeners::Event},
      {QStringLiteral("bird"), QStringLiteral("the bird landed on a shelf (STEP popup: its popup)"),
       RewardScreenOpeners::Bird},
  };
  return screens;
}

const OpenScreen* OpenScreens::Find(const QString& nameAndStep) {
  const QString name = nameAndStep.section(QLatin1Char(':'), 0, 0);
  for (const OpenScreen& s : All())
    if (s.name == name) return &s;
  return nullptr;
}

QString OpenScreens::StepOf(const QString& nameAndStep) {
  const qsizetype colon = nameAndStep.indexOf(QLatin1Char(':'));
  return colon < 0 ? QString() : nameAndStep.mid(colon + 1);
}

QStringList OpenScreens::Names() {
  QStringList names;
  for (const OpenScreen& s : All()) names << s.name;
  return names;
}

}  // namespace verdelle
