// Joining the game's parts, kept in one place so the game, the tools and the
// tests start the same way.
#include "services/Wiring.h"

#include "economy/Boosters.h"
#include "economy/EarningsStep.h"
#include "garden/PlantInfoManager.h"
#include "publisher/AD.h"
#include "publisher/GameCtrl.h"
#include "publisher/GameTest.h"
#include "publisher/RuqGameData.h"
#include "publisher/SDKBundleManager.h"
#include "services/Ads.h"
#include "services/LogEvents.h"
#include "services/NotificationCenter.h"
#include "services/TimeCheatDetector.h"
#include "services/ZarnJsonData.h"

namespace verdelle {

// Supplies the callbacks through which Main reaches the boosters, the configuration and the
// services. The constructor hooks the earnings step to loaded states, and Hooks adds to RulesHooks
// according to the options. The notification centre is created when Main runs attachServices, not
// when Hooks is called.
Wiring::Wiring() : Wiring(Options{}) {}

Wiring::Wiring(Options options) : options_(options) {
  if (options_.earnings) {
    stateLoaded_ = Main::OnStateLoaded.Subscribe([] {
      if (Main::data) EarningsStep::Subscribe(*Main::data);
    });
  }
}

Wiring::~Wiring() {
  // The centre goes first, ahead of the earnings step; stateLoaded_ is destroyed after this body
  // with the other members.
  center_.reset();
  if (options_.earnings) EarningsStep::Unsubscribe();
}

Main::Hooks Wiring::RulesHooks() {
  Main::Hooks h;
  // Dereferences Main::data without a test, so it may run only once a state is loaded.
  h.startBoosters = [] { Boosters::StartAll(*Main::data); };
  return h;
}

Main::Hooks Wiring::Hooks() {
  Main::Hooks h = RulesHooks();
  h.loadConfigurationBackup = [] { ZarnJsonData::LoadBackupData(); };
  h.loadPlantInfoPositions = [] { PlantInfoManager::Instance().LoadPlantInfoPositions(); };
  h.attachServices = [this] {
    // Comes before the services test, so the document is read even with services off.
    ZarnJsonData::LoadDocument();
    if (!options_.services) return;
    center_ = std::make_unique<NotificationCenter>();
    SDKBundleManager::Instance();
    Ruq::GameData::Init();
  };
  // With services off, these hooks keep the defaults of Main::Hooks.
  if (options_.services) {
    h.reportCrystals = LogEvents::ReportCrystals;
    h.scheduleNotifications = NotificationCenter::ScheduleAll;
    h.cancelNotifications = NotificationCenter::CancellAll;
    h.checkClock = TimeCheatDetector::Check;
  }
  return h;
}

void Wiring::ResetServices() {
  GameCtrl::Destroy();
  GameCtrl::dateUrls = {"", "", ""};
  GameCtrl::requestTimeout = GameCtrl::DATE_DETECT_TIMEOUT;
  GameTest::Reset();
  AD::Reset();
  Ads::Reset();
  TimeCheatDetector::Reset();
  TimeCheatDetector::SetDetection(nullptr);
  ZarnJsonData::Reset();
}

}  // namespace verdelle
