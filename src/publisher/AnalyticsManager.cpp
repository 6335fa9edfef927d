// Forwards analytics events to the device's sink.
#include "publisher/AnalyticsManager.h"

#include "platform/PlatformServices.h"

namespace verdelle {

void AnalyticsManager::TrackEvent(const std::string& eventName, const std::optional<EventParameters>& parameters) {
  PlatformServices::analytics().TrackEvent(eventName, parameters);
}

void AnalyticsManager::TrackIAP(double, const std::string&, const std::string&) {}

}  // namespace verdelle
