// The table of screens for --open. A screen built later adds its line here.
#include "app/OpenScreens.h"

#include "menus/scene/List.h"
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

}  // namespace

const std::vector<OpenScreen>& OpenScreens::All() {
  static const std::vector<OpenScreen> screens = {
      {QStringLiteral("plants"), QStringLiteral("the plant list"), OpenPlants},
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
