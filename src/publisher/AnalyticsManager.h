// The SDK bundle's analytics entry point; events go to the installed sink
// (the analytics log in the data folder on the desktop).
#pragma once

#include <optional>
#include <string>

#include "platform/AnalyticsSink.h"

namespace verdelle {

class AnalyticsManager {
 public:
  void TrackEvent(const std::string& eventName, const std::optional<EventParameters>& parameters);
  // Purchases are not tracked.
  void TrackIAP(double price, const std::string& currency, const std::string& package);
};

}  // namespace verdelle
