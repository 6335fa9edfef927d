// Process-wide device layers of the services.
#include "platform/PlatformServices.h"

namespace verdelle {
namespace {

// Holds the default layers and the pointers to those in use, all in one object built on first use.
// The pointers refer to members of the same object, so it must not be copied. Setters store raw
// pointers without taking ownership: an installed layer has to outlive its installation.
struct Layers {
  DiscardingAnalyticsSink discard;
  DesktopAdSdk desktopSdk;
  StoredNotifications stored;
  AnalyticsSink* analytics = &discard;
  AdSdk* sdk = &desktopSdk;
  HttpClient* http = nullptr;
  LocalNotifications* notifications = &stored;
};

Layers& L() {
  static Layers layers;
  return layers;
}

}  // namespace

AnalyticsSink& PlatformServices::analytics() { return *L().analytics; }
AdSdk& PlatformServices::adSdk() { return *L().sdk; }
HttpClient* PlatformServices::http() { return L().http; }
LocalNotifications& PlatformServices::notifications() { return *L().notifications; }

void PlatformServices::SetAnalytics(AnalyticsSink* sink) { L().analytics = sink ? sink : &L().discard; }
void PlatformServices::SetAdSdk(AdSdk* sdk) { L().sdk = sdk ? sdk : &L().desktopSdk; }
void PlatformServices::SetHttp(HttpClient* client) { L().http = client; }
void PlatformServices::SetNotifications(LocalNotifications* n) { L().notifications = n ? n : &L().stored; }

// The initializers read the current layers before the body replaces them, so the destructor can
// put them back.
TestPlatformServices::TestPlatformServices()
    : prevAnalytics_(&PlatformServices::analytics()),
      prevSdk_(&PlatformServices::adSdk()),
      prevHttp_(PlatformServices::http()),
      prevNotifications_(&PlatformServices::notifications()) {
  PlatformServices::SetAnalytics(&analytics);
  PlatformServices::SetAdSdk(&sdk);
  PlatformServices::SetHttp(nullptr);
  PlatformServices::SetNotifications(&notifications);
}

TestPlatformServices::~TestPlatformServices() {
  // This body runs before the members are destroyed, so the services stop pointing at them first.
  // Nested scopes must end in reverse order.
  PlatformServices::SetAnalytics(prevAnalytics_);
  PlatformServices::SetAdSdk(prevSdk_);
  PlatformServices::SetHttp(prevHttp_);
  PlatformServices::SetNotifications(prevNotifications_);
}

}  // namespace verdelle
