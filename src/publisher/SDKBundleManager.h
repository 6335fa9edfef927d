// The SDK bundle: its version line, the debug-panel service, analytics and
// the rating popup hook.
#pragma once

#include "publisher/AnalyticsManager.h"
#include "publisher/DebuggerManager.h"
#include "publisher/PopupManager.h"

namespace verdelle {

class SDKBundleManager {
 public:
  static constexpr const char* kVersion = "1.9.6";

  // Created on first use; creating it logs the version, starting it
  // initialises the debug-panel service.
  static SDKBundleManager& Instance();

  DebuggerManager debuggerManager;
  AnalyticsManager analyticsManager;
  PopupManager popupManager;

 private:
  SDKBundleManager();
};

}  // namespace verdelle
