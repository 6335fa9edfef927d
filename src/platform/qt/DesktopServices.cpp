// Installing the desktop layers of the services and their Main steps.
#include "platform/qt/DesktopServices.h"

#include "platform/PlatformServices.h"
#include "platform/qt/QtHttpClient.h"
#include "publisher/GameCtrl.h"
#include "publisher/RuqGameData.h"
#include "publisher/SDKBundleManager.h"
#include "services/LogEvents.h"
#include "services/NotificationCenter.h"
#include "services/TimeCheatDetector.h"

namespace verdelle {
namespace {

// Runs `first` (when set), then `then`.
std::function<void()> After(std::function<void()> first, std::function<void()> then) {
  if (!first) return then;
  return [first = std::move(first), then = std::move(then)] {
    first();
    then();
  };
}

}  // namespace

DesktopServices::DesktopServices(Options options)
    : analytics_(options.dataDir), sdk_(options.settings.ads) {
  if (!options.offline) http_ = std::make_unique<QtHttpClient>();
  sdk_.SetQuitHandler(std::move(options.onQuit));
  options.settings.InstallTimeUrls();
  PlatformServices::SetAnalytics(&analytics_);
  PlatformServices::SetAdSdk(&sdk_);
  PlatformServices::SetHttp(http_.get());
}

DesktopServices::~DesktopServices() {
  center_.reset();
  GameCtrl::Destroy();  // ends a running round while the client still exists
  PlatformServices::SetHttp(nullptr);
  PlatformServices::SetAdSdk(nullptr);
  PlatformServices::SetAnalytics(nullptr);
}

void DesktopServices::AddHooks(Main::Hooks& hooks) {
  hooks.attachServices = After(std::move(hooks.attachServices), [this] {
    center_ = std::make_unique<NotificationCenter>();
    SDKBundleManager::Instance();
    Ruq::GameData::Init();
  });
  hooks.reportCrystals = After(std::move(hooks.reportCrystals), LogEvents::ReportCrystals);
  hooks.scheduleNotifications = After(std::move(hooks.scheduleNotifications), NotificationCenter::ScheduleAll);
  hooks.cancelNotifications = After(std::move(hooks.cancelNotifications), NotificationCenter::CancellAll);
  hooks.checkClock = After(std::move(hooks.checkClock), TimeCheatDetector::Check);
}

}  // namespace verdelle
