// Installing the desktop layers of the services.
#include "platform/qt/DesktopServices.h"

#include "platform/PlatformServices.h"
#include "platform/qt/QtHttpClient.h"
#include "publisher/GameCtrl.h"

namespace verdelle {

DesktopServices::DesktopServices(Options options) : analytics_(options.dataDir), sdk_(options.settings.ads) {
  if (!options.offline) http_ = std::make_unique<QtHttpClient>();
  sdk_.SetQuitHandler(std::move(options.onQuit));
  options.settings.InstallTimeUrls();
  PlatformServices::SetAnalytics(&analytics_);
  PlatformServices::SetAdSdk(&sdk_);
  PlatformServices::SetHttp(http_.get());
}

DesktopServices::~DesktopServices() {
  GameCtrl::Destroy();  // ends a running round while the client still exists
  PlatformServices::SetHttp(nullptr);
  PlatformServices::SetAdSdk(nullptr);
  PlatformServices::SetAnalytics(nullptr);
}

}  // namespace verdelle
