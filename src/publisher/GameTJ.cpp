// Logs a custom statistics event and hands it to the SDK.
#include "publisher/GameTJ.h"

#include "core/MyLog.h"
#include "platform/PlatformServices.h"

namespace verdelle {

void GameTJ::CustomEvent(const std::string& eventId, const std::string& label) {
  MyLog::Log(Format("GameTJ.CustomEvent {0} {1}", eventId, label));
  PlatformServices::adSdk().CustomEvent(eventId, label);
}

}  // namespace verdelle
