// The single SDK bundle.
#include "publisher/SDKBundleManager.h"

#include "core/MyLog.h"

namespace verdelle {

// Builds the one shared bundle on the first Instance call, logging its version before starting the
// debug panel.
SDKBundleManager::SDKBundleManager() {
  MyLog::Log(Format("Version {0}", kVersion));
  debuggerManager.Init();
}

SDKBundleManager& SDKBundleManager::Instance() {
  static SDKBundleManager instance;
  return instance;
}

}  // namespace verdelle
