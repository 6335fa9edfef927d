// The wiring of Main's hooks, kept in one place so the game, the tools and the
// tests start the same way.
#include "services/GameHooks.h"

#include "economy/EarningsStep.h"
#include "garden/PlantInfoManager.h"
#include "services/ZarnJsonData.h"

namespace verdelle {

Main::Hooks GameHooks::Create() {
  Main::onStateLoaded = [](GameData& loaded) { EarningsStep::Subscribe(loaded); };
  Main::Hooks h;
  h.loadConfigurationBackup = [] { ZarnJsonData::LoadBackupData(); };
  h.loadPlantInfoPositions = [] { PlantInfoManager::Instance().LoadPlantInfoPositions(); };
  h.attachServices = [] { ZarnJsonData::LoadDocument(); };
  return h;
}

}  // namespace verdelle
